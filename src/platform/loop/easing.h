#pragma once

namespace olv {

enum class Easing {
    linear,
    inQuad,
    outQuad,
    inOutQuad,
    inCubic,
    outCubic,
    inOutCubic,
    inExpo,
    outExpo,
    inOutExpo,
    inSine,
    outSine,
    inOutSine,
    outBack,
    outElastic,
};

// Maps progress t in [0, 1] to eased progress; every curve gives 0 at 0 and 1 at 1.
double ease(Easing easing, double t);

} // namespace olv
