#pragma once

#include "platform/device/content_area.h"

struct SDL_Renderer;

namespace olv {

// Where frames are drawn: a window or an offscreen surface, both through an SDL_Renderer.
class RenderTarget {
public:
    virtual ~RenderTarget() = default;
    virtual SDL_Renderer* sdlRenderer() const = 0;
    // Where the content area lies in the target's pixels.
    virtual Viewport viewport() const = 0;
    // Shows the drawn frame (or makes its pixels readable).
    virtual void present() = 0;
};

} // namespace olv
