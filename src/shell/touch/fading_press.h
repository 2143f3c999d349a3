#pragma once

#include "platform/display/display_object.h"
#include "platform/loop/event_loop.h"
#include "platform/touch/touch_dispatcher.h"

#include <functional>

namespace olv {

// The look of a pressable row or button that shows its press by its own opacity.
struct FadingPress {
    float handOverDistance = 10.0f;
    float pressedAlpha = 1.0f;
    float restAlpha = 0.0f;
    double fadeMs = 200.0;
};

// handOverTouch on `control`: a press fades it to the pressed opacity, a drag beyond
// the distance (handed to the scroll view) and a release or cancel fade it back, and
// the release then runs `act`. The fades belong to `owner`; once it is gone (or has
// forgotten its work) the control neither fades nor acts.
void fadingPressTouch(const DisplayObjectPtr& control, TouchDispatcher& touches, EventLoop& loop, const Owner& owner,
                      FadingPress look, std::function<void()> act);

} // namespace olv
