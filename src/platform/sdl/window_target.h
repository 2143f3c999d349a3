#pragma once

#include "platform/render/render_target.h"
#include "platform/sdl/sdl_handles.h"

#include <string>

namespace olv {

// A resizable desktop window showing the content area, letterboxed at the top centre.
// Needs SDL video to be running (see SdlLibraries).
class WindowTarget final : public RenderTarget {
public:
    WindowTarget(const ContentArea& area, float pixelsPerUnit, const std::string& title);

    bool isReady() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }

    SDL_Renderer* sdlRenderer() const override { return renderer_.get(); }
    Viewport viewport() const override;
    void present() override;

    SDL_Window* window() const { return window_.get(); }

private:
    ContentArea area_;
    WindowPtr window_;
    RendererPtr renderer_;
    std::string error_;
};

} // namespace olv
