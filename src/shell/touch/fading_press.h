#pragma once

#include "platform/display/display_object.h"
#include "platform/loop/event_loop.h"
#include "platform/touch/touch_dispatcher.h"

#include <functional>
#include <optional>

namespace olv {

// Where a control's pressed look stands.
enum class PressPhase {
    pressed,    // the control holds the touch
    handedOver, // the finger moved away: the touch went to the scroll view
    released,   // ended or cancelled while held: the control acts next
};

// The look of a pressable row or button that shows its press by an opacity.
struct FadingPress {
    float handOverDistance = 10.0f;
    float pressedAlpha = 1.0f;
    float restAlpha = 0.0f;
    double fadeMs = 200.0;            // the fade to the pressed opacity
    std::optional<double> fadeBackMs; // the fade back to the resting opacity; none: fadeMs
    std::function<void(PressPhase)> restyle; // what else the look changes (tints, text colours)
};

// handOverTouch on `control`: a press fades `faded` to the pressed opacity, a drag
// beyond the distance (handed to the scroll view) and a release or cancel fade it
// back, and the release then runs `act`. The fades belong to `owner`; once it is
// gone (or has forgotten its work) the control neither fades, restyles nor acts.
void fadingPressTouch(const DisplayObjectPtr& control, const DisplayObjectPtr& faded, TouchDispatcher& touches,
                      EventLoop& loop, const Owner& owner, FadingPress look, std::function<void()> act);

// The same with the control fading itself.
void fadingPressTouch(const DisplayObjectPtr& control, TouchDispatcher& touches, EventLoop& loop, const Owner& owner,
                      FadingPress look, std::function<void()> act);

} // namespace olv
