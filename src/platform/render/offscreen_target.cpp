/*
 * Draws into a memory surface with SDL's software renderer and reads the result back as single
 * pixels or an image file. Call present after drawing and before reading, so that queued commands
 * have reached the surface.
 */
#include "platform/render/offscreen_target.h"

#include <SDL_image.h>

#include <cmath>

namespace olv {

OffscreenTarget::OffscreenTarget(const ContentArea& area, float pixelsPerUnit) : area_(area)
{
    // At least one pixel each way, so a tiny area still gets a surface: 0.3 rounds to 0 and
    // becomes 1.
    const int w = std::max(1, static_cast<int>(std::lround(area.width * pixelsPerUnit)));
    const int h = std::max(1, static_cast<int>(std::lround(area.height * pixelsPerUnit)));
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (surface_) {
        // The renderer draws into the surface's own memory, so surface_ must outlive it; being
        // declared earlier, it is destroyed later.
        renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    }
}

Viewport OffscreenTarget::viewport() const { return letterbox(area_, pixelWidth(), pixelHeight()); }

void OffscreenTarget::present()
{
    if (renderer_) {
        SDL_RenderFlush(renderer_.get());
    }
}

int OffscreenTarget::pixelWidth() const { return surface_ ? surface_->w : 0; }

int OffscreenTarget::pixelHeight() const { return surface_ ? surface_->h : 0; }

std::array<uint8_t, 4> OffscreenTarget::pixel(int x, int y) const
{
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        return {0, 0, 0, 0};
    }
    // Rows are pitch bytes apart, which may be more than four times the width.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    Uint32 value = 0;
    SDL_memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
    std::array<uint8_t, 4> rgba{};
    SDL_GetRGBA(value, surface_->format, &rgba[0], &rgba[1], &rgba[2], &rgba[3]);
    return rgba;
}

bool OffscreenTarget::savePng(const std::filesystem::path& path) const
{
    return surface_ && IMG_SavePNG(surface_.get(), path.string().c_str()) == 0;
}

bool OffscreenTarget::saveImage(const std::filesystem::path& path) const
{
    // The match is exact, so ".BMP" is written as PNG.
    if (path.extension() == ".bmp") {
        return surface_ && SDL_SaveBMP(surface_.get(), path.string().c_str()) == 0;
    }
    return savePng(path);
}

} // namespace olv
