/*
 * Gives a pressable control a fade on press and a fade back on drag-away or release by handing
 * three hooks to handOverTouch. All three go through one shared step that checks the owner, starts
 * the tween and calls the restyle hook. The step's result decides whether a release goes on to the
 * action.
 */
#include "shell/touch/fading_press.h"

#include "shell/touch/hand_over_touch.h"

namespace olv {

void fadingPressTouch(const DisplayObjectPtr& control, const DisplayObjectPtr& faded, TouchDispatcher& touches,
                      EventLoop& loop, const Owner& owner, FadingPress look, std::function<void()> act)
{
    std::weak_ptr<DisplayObject> weakFaded = faded; // the listener may live in the faded object: no cycle
    const OwnerToken alive = owner.token();
    // Every step starts here; `owner` is only touched while its token says it lives.
    const auto show = [&loop, &owner, weakFaded, alive, look](PressPhase phase) {
        if (alive.expired()) {
            return false;
        }
        const bool pressed = phase == PressPhase::pressed;
        // When the faded object is gone only the tween is skipped; the restyle hook and, on
        // release, the action still run.
        if (auto f = weakFaded.lock()) {
            // With fadeBackMs unset both directions take fadeMs, 200 ms by default. handedOver and
            // released fade back alike; only `restyle` can tell them apart.
            const double ms = pressed ? look.fadeMs : look.fadeBackMs.value_or(look.fadeMs);
            loop.tween(f, {.timeMs = ms, .alpha = pressed ? look.pressedAlpha : look.restAlpha}, owner);
        }
        if (look.restyle) {
            look.restyle(phase);
        }
        return true;
    };
    handOverTouch(control, touches,
                  HandOverTouch{.handOverDistance = look.handOverDistance,
                                .press = [show] { show(PressPhase::pressed); },
                                .dragAway = [show] { show(PressPhase::handedOver); },
                                .release = [show, act = std::move(act)] {
                                    if (show(PressPhase::released) && act) {
                                        act();
                                    }
                                }});
}

void fadingPressTouch(const DisplayObjectPtr& control, TouchDispatcher& touches, EventLoop& loop, const Owner& owner,
                      FadingPress look, std::function<void()> act)
{
    fadingPressTouch(control, control, touches, loop, owner, std::move(look), std::move(act));
}

} // namespace olv
