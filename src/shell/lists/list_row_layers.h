#pragma once

#include "platform/display/group.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/widgets/table_view.h"
#include "shell/design/design_tokens.h"

#include <memory>
#include <string>

namespace olv {

class App;

// A list table over the whole content area, below the navigation bar: a speed limit
// of 2 and a row delay of 50 ms, with the list's own friction.
TableViewPtr makeListTable(App& app, float friction);

// The same table from the bottom of the navigation bar to the bottom of the screen,
// with no insets.
TableViewPtr makeListTableBelowBar(App& app, float friction);

// The layers the rows of the recipe lists share. A drawn row holds, above the
// table's own row background: its ground (fill and dividers, and what lies beneath
// the texts), its highlight, then its texts and marks; tableRowTouch finds the
// highlight at its fixed place and dims the first text above it.

struct RowDivider {
    float thickness = 1.0f;
    float x = 0.0f;     // the left end
    float width = 0.0f; // from x
};

// A divider across the whole width on phones, under the text column on tablets.
RowDivider listDivider(App& app, float thickness);

// The row's ground: a fill over the whole row, a divider at its top and, on the
// last row, a second at its bottom.
GroupPtr addRowGround(Group& row, float width, float height, ColorToken fill, ColorToken dividerColor,
                      const RowDivider& divider, bool isLastRow);

// The highlight above the ground, hidden at rest.
RectPtr addRowHighlight(Group& row, float width, float height, ColorToken color);
// The highlight of a row drawn with the two functions above.
DisplayObjectPtr rowHighlight(const Group& row);

// A text wrapped to `width` and shown inside a box of `width` × `height` at (x, y):
// the whole lines that fit show, the last of them ending in "..." when some are
// left out. Returns the box.
GroupPtr addClippedText(Group& row, TextPtr text, float x, float y, float width, float height);

// The list arrow, 15 × 15, centred on the row's height: its left edge at `edgeX`,
// or its right edge there when `rightEdge`.
void addRowArrow(Group& row, float rowHeight, float edgeX, bool rightEdge);

// The mark of a recipe that came with the last update, 40 × 40 at 0.3 opacity,
// centred at `centre` and scaled by `scale`. Lists put it in the row's ground,
// beneath the texts and the highlight.
void addFreshMark(Group& ground, Point centre, float scale);

// A row's toggle: a circle that does not show at rest (opacity 0) but takes touches,
// centred at `centre`, and its icon on it. The group holds the circle, then the icon.
struct RowToggle {
    GroupPtr group;
    RectPtr circle;
};
RowToggle addRowToggle(Group& row, Point centre, float radius);

// The two icons of a toggle, each `size` × `size`.
struct RowToggleIcon {
    std::string offFile; // tinted DarkGreen100 at 0.3
    std::string onFile;  // at 0.8
    float size = 0.0f;
};

// Puts the icon of the state on the toggle's circle, in place of the one it shows.
void showRowToggleIcon(Group& toggle, const RowToggleIcon& icon, bool on, Point centre);

} // namespace olv
