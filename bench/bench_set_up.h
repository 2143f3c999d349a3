#pragma once

#include <cstdio>
#include <cstdlib>

namespace olv {

// A step that prepares a benchmark's data must succeed: numbers measured on a
// half-prepared file would mislead, so the run stops with a message.
inline void requireSetUp(bool done, const char* what)
{
    if (!done) {
        std::fprintf(stderr, "olvapp bench: preparing the data failed: %s\n", what);
        std::exit(1);
    }
}

} // namespace olv
