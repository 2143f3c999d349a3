#include "shell/touch/fading_press.h"

#include "shell/touch/hand_over_touch.h"

namespace olv {

void fadingPressTouch(const DisplayObjectPtr& control, TouchDispatcher& touches, EventLoop& loop, const Owner& owner,
                      FadingPress look, std::function<void()> act)
{
    std::weak_ptr<DisplayObject> weakControl = control; // the listener lives in the control: no cycle
    const OwnerToken alive = owner.token();
    const auto fadeTo = [&loop, &owner, weakControl, alive, look](float alpha) {
        auto c = weakControl.lock();
        if (c && !alive.expired()) {
            loop.tween(c, {.timeMs = look.fadeMs, .alpha = alpha}, owner);
        }
    };
    handOverTouch(control, touches,
                  HandOverTouch{.handOverDistance = look.handOverDistance,
                                .press = [fadeTo, look] { fadeTo(look.pressedAlpha); },
                                .dragAway = [fadeTo, look] { fadeTo(look.restAlpha); },
                                .release = [fadeTo, look, alive, act = std::move(act)] {
                                    if (alive.expired()) {
                                        return;
                                    }
                                    fadeTo(look.restAlpha);
                                    if (act) {
                                        act();
                                    }
                                }});
}

} // namespace olv
