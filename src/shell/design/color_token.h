#pragma once

#include "platform/display/color.h"
#include "platform/display/shapes.h"

namespace olv {

// A colour of the design: three channels, each an exact 8-bit value divided by 255.
struct ColorToken {
    float R = 0.0f;
    float G = 0.0f;
    float B = 0.0f;

    constexpr Color color(float alpha = 1.0f) const { return Color{R, G, B, alpha}; }
    friend bool operator==(const ColorToken&, const ColorToken&) = default;
};

constexpr ColorToken colorToken(int r, int g, int b)
{
    return ColorToken{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f};
}

// A button fill: a vertical gradient from the top colour to the bottom colour.
struct ButtonGradient {
    ColorToken top;
    ColorToken bottom;

    constexpr Gradient gradient() const { return Gradient{top.color(), bottom.color()}; }
};

} // namespace olv
