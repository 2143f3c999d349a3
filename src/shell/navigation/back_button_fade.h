#pragma once

#include "platform/display/group.h"
#include "platform/loop/event_loop.h"
#include "shell/navigation/navigation_state.h"

#include <cstdint>

namespace olv {

// The back button's 300 ms fades. Only when a fade completes do the sensor's
// touchability and NavBar.BackButtonisVisible change; when fades overlap, the one
// started last decides the opacity, the touchability and the flag.
class BackButtonFade {
public:
    static constexpr double fadeTimeMs = 300.0;

    BackButtonFade(EventLoop& loop, NavigationState& state, GroupPtr button, DisplayObjectPtr sensor);

    void show() { fadeTo(true); }
    void hide() { fadeTo(false); }

private:
    void fadeTo(bool visible);

    EventLoop& loop_;
    NavigationState& state_;
    GroupPtr button_;
    DisplayObjectPtr sensor_;
    Owner owner_; // the fades die with this object
    uint64_t latestFade_ = 0;
};

} // namespace olv
