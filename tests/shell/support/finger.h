#pragma once

#include "platform/testing/headless_host.h"

#include <cstdint>

namespace olv::testing {

// One finger on the headless screen, moved report by report, for touches that
// must travel exact distances.
class Finger {
public:
    Finger(HeadlessHost& host, int64_t id) : host_(host), id_(id) {}

    void down(Point p)
    {
        start_ = p;
        send(TouchPhase::began, p);
    }
    void moveTo(Point p) { send(TouchPhase::moved, p); }
    void moveBy(float dx, float dy) { moveTo({start_.x + dx, start_.y + dy}); }
    void up(Point p) { send(TouchPhase::ended, p); }
    void upAtStart() { up(start_); }
    void cancel(Point p) { send(TouchPhase::cancelled, p); }

private:
    void send(TouchPhase phase, Point p)
    {
        host_.platform().touches().dispatch(TouchEvent{phase, p.x, p.y, start_.x, start_.y, id_});
    }

    HeadlessHost& host_;
    int64_t id_;
    Point start_;
};

// The centre of an object on the stage.
inline Point centreOf(const DisplayObject& object)
{
    const Bounds b = object.stageBounds();
    return {(b.xMin + b.xMax) / 2.0f, (b.yMin + b.yMax) / 2.0f};
}

} // namespace olv::testing
