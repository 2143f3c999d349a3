#pragma once

#include "platform/loop/event_loop.h"
#include "platform/loop/owner.h"

#include <functional>

namespace olv {

// The callback for an alert with `buttonCount` buttons, so that every way of
// closing it leads on: a pressed button goes to `onButton` with its number; an
// alert closed without a press (a number that is none of its buttons, or a
// callback dropped without being called) counts as a press of its first button,
// which in every alert of the update is the one that ends the run. Nothing reaches
// `onButton` once `owner` is gone.
std::function<void(int button)> alertAnswer(int buttonCount, std::function<void(int button)> onButton,
                                            EventLoop& loop, const Owner& owner);

} // namespace olv
