#pragma once

#include "platform/display/group.h"
#include "platform/display/shapes.h"
#include "platform/loop/event_loop.h"
#include "platform/widgets/table_view.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace olv {

class App;
class Owner;

// The chooser of the search scene (searchChooser): a dim pane over the whole screen
// that closes it, and at the right edge a green panel with the table of choices.
// It lies above the page, in screen coordinates, off screen and hidden while closed.
class SearchChooser {
public:
    struct Entry {
        std::int64_t uid = 0;
        std::string title;
    };
    using Choose = std::function<void(std::int64_t uid, const std::string& title)>;

    static constexpr double fadeMs = 100.0;

    // `owner` is the scene's: the fades and the row highlights die with it.
    SearchChooser(App& app, const Owner& owner, Choose choose);

    const GroupPtr& group() const { return group_; }
    TableView& table() { return *table_; }
    const Rect& dimPane() const { return *dimPane_; }

    // fillSearchChooser: one row per entry, in order. The rows keep these entries
    // however the search's lists change while the chooser is open.
    void fill(std::vector<Entry> entries);
    // showSearchChooser: on screen at opacity 0, then fades in. A close under way
    // is cancelled with its end, so the chooser opened last stays.
    void show();
    // closeSearchChooser: fades to 0.2, then moves off screen and hides.
    void close();

private:
    void buildDimPane();
    void buildPanel();
    void drawRow(const TableRow& row);
    void moveOffScreen();

    App& app_;
    const Owner& owner_;
    Choose choose_;
    float screenWidth_;
    float rowHeight_;
    float lineThickness_;
    GroupPtr group_;
    RectPtr dimPane_;
    TableViewPtr table_;
    std::vector<Entry> entries_;
    TimerId closing_ = 0;
};

} // namespace olv
