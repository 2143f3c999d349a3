#pragma once

namespace olv {

// A colour as three channels and an opacity, each from 0 to 1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    friend bool operator==(const Color&, const Color&) = default;
};

// A colour given as exact 8-bit channels.
constexpr Color rgb255(int r, int g, int b, float a = 1.0f)
{
    return Color{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, a};
}

inline constexpr Color white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color invisible{0.0f, 0.0f, 0.0f, 0.0f}; // a sensor's fill: it takes touches and draws nothing

} // namespace olv
