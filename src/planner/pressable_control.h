#pragma once

#include "platform/display/display_object.h"
#include "platform/loop/event_loop.h"
#include "platform/touch/touch_dispatcher.h"

#include <functional>

namespace olv {

// Where a control's pressed look stands.
enum class PressPhase {
    pressed,    // the control holds the touch
    handedOver, // the finger moved away: the touch went to the scroll view
    released,   // ended or cancelled while held: the control acts next
};

struct PressableSpec {
    float handOverDistance = 10;
    float pressedAlpha = 1; // the highlight's alpha while pressed
    double pressMs = 200;   // the fade to the pressed alpha
    double unpressMs = 200; // the fade back to the highlight's resting alpha
    std::function<void()> action;
    std::function<void(PressPhase)> look; // what else the look changes (tints, text colours)
};

// The hand-over pattern with a pressed look: while `control` holds the touch its
// `highlight` fades to the pressed alpha, and back to the alpha it has now when
// the control lets go; on release the look is undone and the control acts. The
// fades run under `owner`, which must live as long as the control.
void makePressable(const DisplayObjectPtr& control, const DisplayObjectPtr& highlight, EventLoop& loop,
                   TouchDispatcher& touches, const Owner& owner, PressableSpec spec);

} // namespace olv
