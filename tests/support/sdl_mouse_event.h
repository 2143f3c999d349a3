#pragma once

#include <SDL.h>

namespace olv::test {

// A left-button mouse event (press, release or motion) at a window pixel.
inline SDL_Event mouseEvent(Uint32 type, int x, int y)
{
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

} // namespace olv::test
