#pragma once

#include "platform/touch/touch_event.h"

namespace olv {

// A display object that can take over a touch that a control inside it held, such
// as a scroll view: from then on it scrolls with the finger.
class TouchTaker {
public:
    virtual ~TouchTaker() = default;
    // False while it cannot scroll (locked); the control then simply lets go.
    virtual bool canTakeOverTouch() const = 0;
    // Called with the report that turned the touch into a drag; every later report
    // of the touch reaches the taker's own touch listener.
    virtual void takeOverTouch(const TouchEvent& event) = 0;

protected:
    TouchTaker() = default;
    TouchTaker(const TouchTaker&) = default;
    TouchTaker& operator=(const TouchTaker&) = default;
};

} // namespace olv
