/*
 * Turns SIGINT and SIGTERM into a flag to be polled. The constructor installs the handler and
 * keeps the earlier actions, which the destructor puts back.
 */
#include "platform/sdl/end_signals.h"

#include <atomic>
#include <cstdio>

namespace olv {
namespace {

// A signal handler can reach nothing but a flag of static storage.
std::atomic<bool> endRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the flag is set from a signal handler");

void requestEnd(int) { endRequested.store(true); }

void install(int signal, struct sigaction& previous)
{
    struct sigaction action {};
    action.sa_handler = requestEnd;
    sigemptyset(&action.sa_mask);
    // System calls that can be restarted go on after the signal instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    if (sigaction(signal, &action, &previous) != 0) {
        std::fprintf(stderr, "olvapp: signal %d cannot end the app: %s\n", signal, "sigaction failed");
    }
}

} // namespace

EndSignals::EndSignals()
{
    // Cleared before the handlers go in, so a signal arriving in between is not lost.
    endRequested.store(false);
    install(SIGINT, previousInterrupt_);
    install(SIGTERM, previousTerminate_);
}

EndSignals::~EndSignals()
{
    sigaction(SIGTERM, &previousTerminate_, nullptr);
    sigaction(SIGINT, &previousInterrupt_, nullptr);
}

bool EndSignals::received() const { return endRequested.load(); }

} // namespace olv
