#pragma once

#include "platform/render/render_target.h"
#include "platform/sdl/sdl_handles.h"

#include <array>
#include <cstdint>
#include <filesystem>

namespace olv {

// A software-rendered surface of the content area's size at a pixel density. Needs
// no display and no SDL video.
class OffscreenTarget final : public RenderTarget {
public:
    OffscreenTarget(const ContentArea& area, float pixelsPerUnit);

    bool isReady() const { return renderer_ != nullptr; }
    SDL_Renderer* sdlRenderer() const override { return renderer_.get(); }
    Viewport viewport() const override;
    void present() override;

    int pixelWidth() const;
    int pixelHeight() const;
    // The pixel's red, green, blue and alpha; zeros outside the surface.
    std::array<uint8_t, 4> pixel(int x, int y) const;
    bool savePng(const std::filesystem::path& path) const;
    // As BMP when the name ends in ".bmp" (uncompressed: quick to write), else as PNG.
    bool saveImage(const std::filesystem::path& path) const;

private:
    ContentArea area_;
    SurfacePtr surface_;
    RendererPtr renderer_;
};

} // namespace olv
