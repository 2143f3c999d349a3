/*
 * Opens an SDL window sized from the content area, gives it a renderer, and works out anew on each
 * call where the content area lies in it.
 */
#include "platform/sdl/window_target.h"

#include <algorithm>
#include <cmath>

namespace olv {

WindowTarget::WindowTarget(const ContentArea& area, float pixelsPerUnit, const std::string& title) : area_(area)
{
    // Rounded to whole pixels and never below 1: 320 units at 1.5 pixels per unit make 480.
    const int w = std::max(1, static_cast<int>(std::lround(area.width * pixelsPerUnit)));
    const int h = std::max(1, static_cast<int>(std::lround(area.height * pixelsPerUnit)));
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_RESIZABLE));
    if (!window_) {
        error_ = SDL_GetError();
        return;
    }
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    // Software rendering is the fallback; a renderer error is kept only if this fails too.
    if (!renderer_) {
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer_) {
        error_ = SDL_GetError();
    }
}

Viewport WindowTarget::viewport() const
{
    int w = 0;
    int h = 0;
    if (renderer_) {
        SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    }
    return letterbox(area_, w, h);
}

void WindowTarget::present()
{
    if (renderer_) {
        SDL_RenderPresent(renderer_.get());
    }
}

} // namespace olv
