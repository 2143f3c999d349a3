#include "shell/touch/hand_over_touch.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

namespace olv {
namespace {

// The touch the control holds as a press, and a touch it let go of whose rest it
// swallows.
struct HeldTouch {
    std::optional<int64_t> pressed;
    std::optional<int64_t> swallowed;
};

void call(const std::function<void()>& hook)
{
    if (hook) {
        hook();
    }
}

} // namespace

bool isBeyondHandOverDistance(const TouchEvent& event, float distance)
{
    return std::abs(event.x - event.xStart) > distance || std::abs(event.y - event.yStart) > distance;
}

void handOverTouch(const DisplayObjectPtr& control, TouchDispatcher& touches, HandOverTouch spec)
{
    auto held = std::make_shared<HeldTouch>();
    std::weak_ptr<DisplayObject> weakControl = control; // the listener lives in the control: no cycle
    control->touchListener = [held, weakControl, &touches, spec = std::move(spec)](const TouchEvent& e) {
        const DisplayObjectPtr self = weakControl.lock();
        if (!self) {
            return true;
        }
        const bool ends = e.phase == TouchPhase::ended || e.phase == TouchPhase::cancelled;
        if (held->swallowed == e.id) {
            if (ends) {
                held->swallowed.reset();
            }
            return true;
        }
        if (e.phase == TouchPhase::began) {
            touches.setFocus(self, e.id);
            held->pressed = e.id;
            call(spec.press);
            return true;
        }
        if (held->pressed != e.id) {
            return true;
        }
        if (ends) {
            held->pressed.reset();
            touches.releaseFocus(e.id);
            call(spec.release);
            return true;
        }
        if (!isBeyondHandOverDistance(e, spec.handOverDistance)) {
            return true;
        }
        held->pressed.reset();
        const bool handedOver = spec.beyond == BeyondDistance::handToScrollView && touches.handOver(*self, e);
        if (!handedOver) {
            touches.setFocus(self, e.id); // let go of the press, but keep the rest from anyone else
            held->swallowed = e.id;
        }
        call(spec.dragAway);
        return true;
    };
}

} // namespace olv
