/*
 * Keeps the list as plain row specs and holds groups only for rows near the visible part.
 * Inserting a row raises the running total height and hands it to the scroll view, whose
 * contentMoved hook leads back to updateDrawnRows, where far rows are dropped and near ones drawn.
 * Touches come in through the other hooks: touchBegan picks a candidate row, a timer or the end of
 * the touch presses it, and a drag clears it so that no release follows. Row tops and bottoms
 * never decrease down the list, and both binary searches depend on that.
 */
#include "platform/widgets/table_view.h"

#include "platform/display/shapes.h"

#include <algorithm>

namespace olv {

TableView::TableView(EventLoop& loop, TouchDispatcher& touches, TableViewOptions options)
    : ScrollView(loop, touches, options.scroll), options_(options)
{
}

void TableView::insertRow(float height, Color rowColor)
{
    // A negative height counts as 0, which keeps the tops in order. Heights of 50 and 80 give tops
    // of 0 and 50 and a total of 130, the top of the next row.
    rows_.push_back({totalHeight_, std::max(0.0f, height), rowColor});
    totalHeight_ += rows_.back().height;
    setContentHeight(totalHeight_); // draws the rows that came into view
}

void TableView::insertRows(std::size_t count, float height, Color rowColor)
{
    rows_.reserve(rows_.size() + count);
    for (std::size_t i = 0; i < count; ++i) {
        rows_.push_back({totalHeight_, std::max(0.0f, height), rowColor});
        totalHeight_ += rows_.back().height;
    }
    setContentHeight(totalHeight_);
}

void TableView::deleteAllRows()
{
    // A press timer still running could otherwise press a row of the refilled list.
    forgetTouch();
    for (const auto& [index, row] : drawn_) {
        row->removeSelf();
    }
    drawn_.clear();
    rows_.clear();
    totalHeight_ = 0.0f;
    setContentHeight(0.0f);
}

float TableView::rowTop(std::size_t index) const { return index < rows_.size() ? rows_[index].top : 0.0f; }

GroupPtr TableView::rowView(std::size_t index) const
{
    const auto it = drawn_.find(index);
    return it == drawn_.end() ? nullptr : it->second;
}

std::optional<std::size_t> TableView::rowAt(Point stagePoint) const
{
    // Rows are also drawn beyond the view's edges, and a point out there must not hit one.
    if (!stageBounds().contains(stagePoint)) {
        return std::nullopt;
    }
    const float y = content().stageToLocal(stagePoint).y;
    // Finds the first row that starts below y; the row before it is the candidate. With tops of 0,
    // 50 and 130, both y = 60 and y = 50 give row 1.
    const auto after = std::upper_bound(rows_.begin(), rows_.end(), y,
                                        [](float v, const RowSpec& r) { return v < r.top; });
    if (after == rows_.begin()) {
        return std::nullopt;
    }
    const auto index = static_cast<std::size_t>(after - rows_.begin()) - 1;
    if (y > rows_[index].top + rows_[index].height) {
        return std::nullopt;
    }
    return index;
}

std::optional<std::size_t> TableView::rowUnder(const TouchEvent& event) const { return rowAt({event.x, event.y}); }

void TableView::contentMoved() { updateDrawnRows(); }

void TableView::updateDrawnRows()
{
    // A renderer that inserts rows can lead back here. The pass under way picks the new rows up
    // itself, since its loop reads rows_.size() afresh.
    if (updatingRows_) {
        return;
    }
    updatingRows_ = true;
    // Rows within one view height above and below the visible part are kept drawn.
    const float margin = viewHeight();
    // The offset falls as the list scrolls down: at -1000 in a view 480 high, 1000 to 1480 is
    // visible and 520 to 1960 stays drawn.
    const float from = -contentOffset() - margin;
    const float to = -contentOffset() + viewHeight() + margin;
    for (auto it = drawn_.begin(); it != drawn_.end();) {
        const RowSpec* spec = it->first < rows_.size() ? &rows_[it->first] : nullptr;
        if (spec == nullptr || spec->top + spec->height < from || spec->top > to) {
            it->second->removeSelf();
            it = drawn_.erase(it);
        } else {
            ++it;
        }
    }
    const auto first = std::upper_bound(rows_.begin(), rows_.end(), from,
                                        [](float v, const RowSpec& r) { return v < r.top + r.height; });
    // By index: a row renderer may insert rows.
    for (auto index = static_cast<std::size_t>(first - rows_.begin()); index < rows_.size() && rows_[index].top <= to;
         ++index) {
        if (!drawn_.contains(index)) {
            drawRow(index);
        }
    }
    updatingRows_ = false;
}

void TableView::drawRow(std::size_t index)
{
    const RowSpec spec = rows_[index];
    auto row = std::make_shared<Group>();
    row->y = spec.top;
    auto background = std::make_shared<Rect>(viewWidth(), spec.height);
    background->fill = spec.color;
    row->insert(background);
    content().insert(row);
    // Entered before the renderer runs, so rowView already finds the group.
    drawn_.emplace(index, row);
    if (renderer_) {
        const auto renderer = renderer_;
        renderer({.index = index, .width = viewWidth(), .height = spec.height, .view = *row});
    }
}

void TableView::touchBegan(const TouchEvent& event, bool handedOver)
{
    forgetTouch();
    if (handedOver) {
        return; // a control inside a row had the touch: no row press
    }
    candidate_ = rowAt({event.x, event.y});
    if (!candidate_) {
        return;
    }
    if (options_.rowDelayMs <= 0.0) {
        pressRow();
        return;
    }
    pressTimer_ = loop().after(static_cast<int64_t>(options_.rowDelayMs), [this] {
        pressTimer_.reset();
        pressRow();
    }, owner());
}

void TableView::dragStarted()
{
    // The list scrolls: a row not yet pressed never will be, a pressed one is not released.
    if (pressTimer_) {
        loop().cancel(*pressTimer_);
        pressTimer_.reset();
    }
    // Without a candidate releaseRow does nothing, even while pressed_ is still true.
    candidate_.reset();
}

void TableView::touchEnded(const TouchEvent&, bool dragged)
{
    if (!dragged && candidate_) {
        if (!pressed_) {
            pressRow(); // a tap shorter than the row delay
        }
        releaseRow();
    }
    forgetTouch();
}

void TableView::pressRow()
{
    if (!candidate_ || pressed_ || *candidate_ >= rows_.size()) {
        return;
    }
    pressed_ = true;
    reportRow(RowTouchPhase::press, *candidate_);
}

void TableView::releaseRow()
{
    if (!candidate_ || !pressed_ || *candidate_ >= rows_.size()) {
        return;
    }
    // The listener may change the table, so the touch is forgotten first and the index copied
    // before that.
    const std::size_t index = *candidate_;
    forgetTouch();
    reportRow(RowTouchPhase::release, index);
}

void TableView::forgetTouch()
{
    if (pressTimer_) {
        loop().cancel(*pressTimer_);
        pressTimer_.reset();
    }
    candidate_.reset();
    pressed_ = false;
}

void TableView::reportRow(RowTouchPhase phase, std::size_t index)
{
    if (rowListener_) {
        const auto listener = rowListener_;
        listener({.phase = phase, .index = index, .row = rowView(index)});
    }
}

} // namespace olv
