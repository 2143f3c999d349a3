/*
 * Computes easing curves as functions of progress alone, with no state. The ease function limits
 * the input to [0, 1] and picks the formula; two longer curves have helpers of their own.
 */
#include "platform/loop/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace olv {

namespace {

double outElastic(double t)
{
    if (t <= 0.0 || t >= 1.0) {
        return t <= 0.0 ? 0.0 : 1.0;
    }
    constexpr double period = 0.3;
    // A quarter period makes the sine start at -1, so the curve starts at 1 * -1 + 1 = 0. At 1 the
    // formula would give about 1.0005, hence the fixed ends above.
    constexpr double shift = period / 4.0;
    return std::pow(2.0, -10.0 * t) * std::sin((t - shift) * (2.0 * std::numbers::pi) / period) + 1.0;
}

double inOutExpo(double t)
{
    // The formula misses both ends by about 0.0005, so they are set by hand. The two halves meet
    // at 0.5.
    if (t <= 0.0 || t >= 1.0) {
        return t <= 0.0 ? 0.0 : 1.0;
    }
    return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0 : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
}

} // namespace

double ease(Easing easing, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    constexpr double pi = std::numbers::pi;
    switch (easing) {
    case Easing::linear: return t;
    case Easing::inQuad: return t * t;
    case Easing::outQuad: return t * (2.0 - t);
    case Easing::inOutQuad: return t < 0.5 ? 2.0 * t * t : -1.0 + (4.0 - 2.0 * t) * t;
    case Easing::inCubic: return t * t * t;
    case Easing::outCubic: return 1.0 - std::pow(1.0 - t, 3.0);
    case Easing::inOutCubic: return t < 0.5 ? 4.0 * t * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 3.0) / 2.0;
    // The power is still about 0.001 at t = 0, so that end needs its own case, as t = 1 does in
    // outExpo.
    case Easing::inExpo: return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * (t - 1.0));
    case Easing::outExpo: return t >= 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
    case Easing::inOutExpo: return inOutExpo(t);
    case Easing::inSine: return 1.0 - std::cos(t * pi / 2.0);
    case Easing::outSine: return std::sin(t * pi / 2.0);
    case Easing::inOutSine: return -(std::cos(pi * t) - 1.0) / 2.0;
    case Easing::outBack: {
        constexpr double c1 = 1.70158;
        constexpr double c3 = c1 + 1.0;
        // Rises past 1 before settling: t = 0.5 gives about 1.088.
        return 1.0 + c3 * std::pow(t - 1.0, 3.0) + c1 * std::pow(t - 1.0, 2.0);
    }
    case Easing::outElastic: return outElastic(t);
    }
    return t;
}

} // namespace olv
