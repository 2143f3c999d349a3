#pragma once

#include "platform/display/color.h"
#include "platform/display/group.h"
#include "platform/loop/event_loop.h"
#include "platform/widgets/scroll_view.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace olv {

struct TableViewOptions {
    ScrollViewOptions scroll;
    double rowDelayMs = 0.0; // how long a finger rests on a row before it counts as pressed
};

// What the row renderer gets: the row's group (holding the row background at the
// bottom), its place in the list and its size.
struct TableRow {
    std::size_t index = 0;
    float width = 0.0f;
    float height = 0.0f;
    Group& view;
};

enum class RowTouchPhase { press, release };

struct RowTouchEvent {
    RowTouchPhase phase = RowTouchPhase::press;
    std::size_t index = 0;
    GroupPtr row; // the row's group
};

// A scroll view of rows with their own heights. Rows are drawn by the row renderer
// when they come near the visible part and dropped when they leave it, so long
// lists stay cheap. A row press comes once the finger has rested on a row for the
// row delay without the list scrolling (a shorter tap presses and releases at its
// end); a row release comes when the finger lifts from the pressed row and the list
// has not scrolled. While the list scrolls, its listener's moved reports name the
// row under the finger.
class TableView : public ScrollView {
public:
    using RowRenderer = std::function<void(const TableRow&)>;
    using RowTouchListener = std::function<void(const RowTouchEvent&)>;

    TableView(EventLoop& loop, TouchDispatcher& touches, TableViewOptions options);

    void setRowRenderer(RowRenderer renderer) { renderer_ = std::move(renderer); }
    void setRowTouchListener(RowTouchListener listener) { rowListener_ = std::move(listener); }

    // Appends a row; it is drawn at once when it lies near the visible part.
    void insertRow(float height, Color rowColor = white);
    // Appends `count` rows of one height at once, drawing those near the visible part.
    void insertRows(std::size_t count, float height, Color rowColor = white);
    void deleteAllRows();

    std::size_t rowCount() const { return rows_.size(); }
    // The row's top in content coordinates; 0 for a row that does not exist.
    float rowTop(std::size_t index) const;
    // The row's group while it is drawn, else null.
    GroupPtr rowView(std::size_t index) const;
    // The row under a point of the stage, if any.
    std::optional<std::size_t> rowAt(Point stagePoint) const;

protected:
    void touchBegan(const TouchEvent& event, bool handedOver) override;
    void dragStarted() override;
    void touchEnded(const TouchEvent& event, bool dragged) override;
    void contentMoved() override;
    std::optional<std::size_t> rowUnder(const TouchEvent& event) const override;

private:
    struct RowSpec {
        float top;
        float height;
        Color color;
    };

    void updateDrawnRows();
    void drawRow(std::size_t index);
    void pressRow();
    void releaseRow();
    void forgetTouch();
    void reportRow(RowTouchPhase phase, std::size_t index);

    TableViewOptions options_;
    RowRenderer renderer_;
    RowTouchListener rowListener_;
    std::vector<RowSpec> rows_;
    float totalHeight_ = 0.0f;
    std::map<std::size_t, GroupPtr> drawn_;
    bool updatingRows_ = false;
    std::optional<std::size_t> candidate_; // the row the finger went down on
    bool pressed_ = false;
    std::optional<TimerId> pressTimer_;
};

using TableViewPtr = std::shared_ptr<TableView>;

} // namespace olv
