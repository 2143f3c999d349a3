#pragma once

#include "planner/row_compaction.h"
#include "platform/display/group.h"
#include "platform/widgets/scroll_view.h"

#include <cstddef>
#include <vector>

namespace olv {

// A long list of the planner pages places every row up front and builds a row's
// display objects only when it comes within one view height of the visible part.

// A stretch of a page's content, top to bottom.
struct ContentSpan {
    float from = 0;
    float to = 0;
};

// Where a row stands and whether it is built.
struct RowPlace {
    float y = 0;
    float height = 0;      // with its divider
    bool standing = true;  // still on the page: the standing rows stand in order
    bool built = false;
};

// The visible part of the content with one view height above and below it, and
// `reachAbove` more above.
ContentSpan nearView(const ScrollView& scroller, float reachAbove);

// Whether a row of `height`, standing at `y`, reaches into the span.
bool reaches(ContentSpan span, float y, float height);

// Calls build(i), top to bottom, for every unbuilt row of the `count` that reaches
// into the span; placeOf(i) gives a row's RowPlace.
template <typename PlaceOf, typename Build>
void buildRowsIn(ContentSpan span, std::size_t count, PlaceOf placeOf, Build build)
{
    for (std::size_t i = 0; i < count; ++i) {
        const RowPlace place = placeOf(i);
        if (place.standing && place.y > span.to) {
            break;
        }
        if (!place.built && reaches(span, place.y, place.height)) {
            build(i);
        }
    }
}

// Before a compaction's slides: every unbuilt row that its slide brings near the
// view (or near where the view scrolls back to) is built, at its old place, so it
// slides in with the others.
template <typename PlaceOf, typename Build>
void buildRowsSlidingIn(const ScrollView& scroller, const Compaction& compaction, PlaceOf placeOf, Build build)
{
    const ContentSpan span = nearView(scroller, compaction.shift);
    for (const RowShift& move : compaction.moved) {
        const RowPlace place = placeOf(move.row);
        if (!place.built && reaches(span, place.y - move.shift, place.height)) {
            build(move.row);
        }
    }
}

// The built rows of such a list in one layer, in row order whatever order they
// were built in.
class BuiltRows {
public:
    explicit BuiltRows(GroupPtr layer);

    void add(std::size_t row, const GroupPtr& group);

private:
    GroupPtr layer_;
    std::vector<std::size_t> rows_; // ascending
};

} // namespace olv
