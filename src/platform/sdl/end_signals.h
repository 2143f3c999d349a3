#pragma once

#include <csignal>

namespace olv {

// While it lives, SIGINT and SIGTERM ask the app to end instead of killing it: the
// window then ends as when it is closed. The handler only sets a flag, which the
// window reads on every turn of its loop. Handlers in place before (SDL's, or an
// ignored SIGINT inherited by a program started in the background) come back when
// it goes. One at a time.
class EndSignals {
public:
    EndSignals();
    ~EndSignals();
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

    // True once SIGINT or SIGTERM arrived while this lived.
    bool received() const;

private:
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
};

} // namespace olv
