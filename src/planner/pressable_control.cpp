/*
 * Adds a pressed look to a control that uses the hand-over touch pattern. Press, drag-away and
 * release all go through one function that fades the highlight and then calls the optional extra
 * look; release alone also runs the action.
 */
#include "planner/pressable_control.h"

#include "shell/touch/hand_over_touch.h"

#include <memory>

namespace olv {

void makePressable(const DisplayObjectPtr& control, const DisplayObjectPtr& highlight, EventLoop& loop,
                   TouchDispatcher& touches, const Owner& owner, PressableSpec spec)
{
    // Read once, here: set the highlight's resting alpha before this call, and do not call it in
    // the middle of a fade.
    const float restingAlpha = highlight->alpha;
    std::weak_ptr<DisplayObject> weakHighlight = highlight;
    // The loop and the owner are captured by reference and must outlive these handlers; the
    // highlight is held weakly and may go earlier.
    auto setLook = [&loop, &owner, weakHighlight, restingAlpha, pressedAlpha = spec.pressedAlpha,
                    pressMs = spec.pressMs, unpressMs = spec.unpressMs, look = spec.look](PressPhase phase) {
        const bool pressed = phase == PressPhase::pressed;
        if (auto h = weakHighlight.lock()) {
            loop.tween(h, {.timeMs = pressed ? pressMs : unpressMs, .alpha = pressed ? pressedAlpha : restingAlpha},
                       owner);
        }
        if (look) {
            look(phase);
        }
    };
    handOverTouch(control, touches,
                  HandOverTouch{.handOverDistance = spec.handOverDistance,
                                .press = [setLook] { setLook(PressPhase::pressed); },
                                .dragAway = [setLook] { setLook(PressPhase::handedOver); },
                                .release =
                                    [setLook, action = std::move(spec.action)] {
                                        setLook(PressPhase::released);
                                        // Runs after the look is undone. The action must be set,
                                        // since calling an empty std::function throws; the look
                                        // may be left empty.
                                        action();
                                    }});
}

} // namespace olv
