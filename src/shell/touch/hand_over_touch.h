#pragma once

#include "platform/display/display_object.h"
#include "platform/touch/touch_dispatcher.h"

#include <functional>

namespace olv {

// What a held touch does once the finger has moved beyond the distance.
enum class BeyondDistance {
    handToScrollView, // the enclosing scroll view takes it over and scrolls; where it cannot, as letGo
    letGo,            // the control lets go; nothing else receives the rest of the touch
};

// A pressable control that holds a touch while it looks like a tap.
struct HandOverTouch {
    float handOverDistance = 10.0f; // on either axis; moving exactly this far still holds
    BeyondDistance beyond = BeyondDistance::handToScrollView;
    std::function<void()> press;    // starts the pressed look
    std::function<void()> dragAway; // the touch turned into a drag: undo the pressed look
    std::function<void()> release;  // ended or cancelled while held: undo the look and act
};

// Makes `control` follow the hand-over pattern: it holds a touch that begins on it,
// gives it up once the finger moves more than the distance from the start point in
// x or in y, and acts when the touch ends while it still holds it. Reports of a
// touch it no longer holds change nothing. Every report it receives is handled.
void handOverTouch(const DisplayObjectPtr& control, TouchDispatcher& touches, HandOverTouch spec);

// Strictly beyond the distance on either axis.
bool isBeyondHandOverDistance(const TouchEvent& event, float distance);

} // namespace olv
