#pragma once

#include <cstddef>
#include <optional>

namespace olv {

enum class ScrollPhase { began, moved, ended, reachedTop, reachedBottom };

// A report to a scroll view's or table view's listener. The touch phases carry the
// current point and the point where the touch began (stage coordinates), also for a
// touch handed over by a control; a cancelled touch is reported as ended.
struct ScrollEvent {
    ScrollPhase phase = ScrollPhase::began;
    float x = 0.0f;
    float y = 0.0f;
    float xStart = 0.0f;
    float yStart = 0.0f;
    // Table views: on moved reports while the list scrolls, the row under the finger.
    std::optional<std::size_t> row;
};

} // namespace olv
