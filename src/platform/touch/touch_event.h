#pragma once

#include <cstdint>

namespace olv {

enum class TouchPhase { began, moved, ended, cancelled };

// One report of a touch, in content units. Every report carries the point where
// the touch began as well as the current point.
struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    float x = 0.0f;
    float y = 0.0f;
    float xStart = 0.0f;
    float yStart = 0.0f;
    int64_t id = 0; // one id per finger, the same for every report of that touch
};

} // namespace olv
