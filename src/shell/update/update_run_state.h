#pragma once

namespace olv {

// What the update keeps of its runs: the delay of the automatic start, whether a
// run is going on and whether the user ever started one.
struct UpdateRunState {
    int timeUntilStartUpdateStatus = 13000;
    bool updateIsRunning = false;
    bool updateHasBeenStartedByUser = false;
};

} // namespace olv
