#pragma once

#include "platform/display/group.h"
#include "platform/display/shapes.h"
#include "platform/widgets/table_view.h"

#include <functional>
#include <vector>

namespace olv {

class App;

// The number of portions a recipe page offers: on phones 1 to 20, then 25 to 50 in
// steps of 5; on tablets 1 to 50, then 55 to 100.
std::vector<int> portionsPickerValues(bool isTablet);

// The portions picker of a recipe page: a dimmer over the page and, at the right
// screen edge below the navigation bar, a panel with the table of values. It is
// built hidden and off screen; its tweens belong to the page (`owner`).
class PortionsPicker {
public:
    using Choice = std::function<void(int portions)>;

    PortionsPicker(App& app, Group& sceneView, const Owner& owner, Choice choose);

    // Comes on screen at opacity 0 and fades in over 100 ms.
    void open();
    // hideOverlayListinScene: fades to 0.2 over 100 ms, then hides and goes off screen.
    void close();
    bool isOpen() const { return open_; }

    const GroupPtr& layer() const { return layer_; }
    TableView& table() { return *table_; }
    const std::vector<int>& values() const { return values_; }

private:
    void buildDimmer();
    void buildPanel();
    void buildTable(float x, float y, float width, float height);
    void drawRow(const TableRow& row);

    App& app_;
    const Owner& owner_;
    Choice choose_;
    std::vector<int> values_;
    GroupPtr layer_;
    RectPtr dimmer_;
    TableViewPtr table_;
    bool open_ = false;
};

} // namespace olv
