/*
 * Works out which stretch of a list is near the view, and keeps the rows built so far in row order
 * within their layer.
 */
#include "planner/rows_near_view.h"

#include <algorithm>

namespace olv {

ContentSpan nearView(const ScrollView& scroller, float reachAbove)
{
    const float top = -scroller.contentOffset();
    const float height = scroller.viewHeight();
    // With an offset of -1000, a view height of 500 and no extra reach, the span runs from 500 to
    // 2000.
    return ContentSpan{.from = top - height - reachAbove, .to = top + 2 * height};
}

bool reaches(ContentSpan span, float y, float height)
{
    return y <= span.to && y + height >= span.from;
}

BuiltRows::BuiltRows(GroupPtr layer) : layer_(std::move(layer)) {}

void BuiltRows::add(std::size_t row, const GroupPtr& group)
{
    // The position in the sorted row numbers doubles as the child position in the layer, so
    // nothing else may insert into that layer. With rows 2 and 7 built, row 5 goes in at 1.
    const auto at = std::lower_bound(rows_.begin(), rows_.end(), row);
    layer_->insertAt(static_cast<std::size_t>(at - rows_.begin()), group);
    rows_.insert(at, row);
}

} // namespace olv
