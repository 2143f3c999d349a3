#pragma once

#include "platform/display/stage.h"
#include "platform/loop/clock.h"
#include "platform/loop/event_loop.h"
#include "platform/touch/touch_dispatcher.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace olv::testing {

// A stage on virtual time with a touch dispatcher, and a finger to drive it.
struct StageFixture : ::testing::Test {
    VirtualClock clock;
    EventLoop loop{clock};
    Stage stage{ContentArea{320.0f, 480.0f, 0.5f}};
    TouchDispatcher touches{stage};

    void touch(TouchPhase phase, float x, float y, int64_t id = 1)
    {
        touches.dispatch({.phase = phase, .x = x, .y = y, .xStart = x, .yStart = y, .id = id});
    }
    void down(float x, float y, int64_t id = 1) { touch(TouchPhase::began, x, y, id); }
    void move(float x, float y, int64_t id = 1) { touch(TouchPhase::moved, x, y, id); }
    void up(float x, float y, int64_t id = 1) { touch(TouchPhase::ended, x, y, id); }
    void wait(int64_t ms) { loop.advance(clock, ms); }

    // A finger drawn from one point to another in `steps` moves, one frame apart.
    void drag(float x0, float y0, float x1, float y1, int steps = 10, bool lift = true, int64_t id = 1)
    {
        down(x0, y0, id);
        for (int i = 1; i <= steps; ++i) {
            wait(16);
            const float f = static_cast<float>(i) / static_cast<float>(steps);
            move(x0 + (x1 - x0) * f, y0 + (y1 - y0) * f, id);
        }
        if (lift) {
            up(x1, y1, id);
        }
    }
};

} // namespace olv::testing
