#pragma once

#include "platform/render/offscreen_target.h"
#include "platform/testing/headless_host.h"
#include "shell/design/color_token.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace olv::testing {

// Whether a captured pixel shows the colour, each channel within `tolerance` of 255.
inline bool near(std::array<uint8_t, 4> p, ColorToken c, int tolerance = 6)
{
    const auto channel = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
    return std::abs(p[0] - channel(c.R)) <= tolerance && std::abs(p[1] - channel(c.G)) <= tolerance &&
           std::abs(p[2] - channel(c.B)) <= tolerance;
}

// The pixel of the last capture at a point in content units.
inline std::array<uint8_t, 4> pixelAt(HeadlessHost& host, Point p)
{
    OffscreenTarget& target = *host.platform().offscreen();
    const float ppu = static_cast<float>(target.pixelWidth()) / host.platform().contentArea().width;
    return target.pixel(static_cast<int>(p.x * ppu), static_cast<int>(p.y * ppu));
}

} // namespace olv::testing
