#pragma once

#include "platform/display/color.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace olv {

// A colour as SDL's 8-bit channels, its opacity multiplied by `alpha`.
inline SDL_Color toSdlColor(Color c, float alpha = 1.0f)
{
    const auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return SDL_Color{channel(c.r), channel(c.g), channel(c.b), channel(c.a * alpha)};
}

} // namespace olv
