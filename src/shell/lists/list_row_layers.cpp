/*
 * Builds the list tables and the layers that go into their rows. The row's children have fixed
 * places: the table's background at 0, the ground at 1 and the highlight at 2, with texts, arrows
 * and toggles appended after them. rowHighlight depends on that order, because it finds its layer
 * by index alone. A toggle works the same way in its own group, where the circle stays at 0 and
 * the icon at 1 is exchanged whenever the state is shown.
 */
#include "shell/lists/list_row_layers.h"

#include "platform/display/image.h"
#include "shell/app.h"

namespace olv {
namespace {

constexpr std::size_t groundIndex = 1; // above the table's row background
constexpr std::size_t highlightIndex = groundIndex + 1;
constexpr float arrowSize = 15.0f;
constexpr float freshMarkSize = 40.0f;
constexpr float freshMarkAlpha = 0.3f;
constexpr float listSpeedLimit = 2.0f;
constexpr float toggleOnAlpha = 0.8f;
constexpr float toggleOffAlpha = 0.3f;
constexpr double listRowDelayMs = 50.0;

void addDivider(Group& ground, ColorToken color, const RowDivider& divider, float y)
{
    auto line = ground.insert(std::make_shared<Rect>(divider.width, divider.thickness));
    line->fill = color.color();
    line->x = divider.x;
    line->y = y;
}

} // namespace

// The table spans the full height, and the insets account for the bars: a status bar of 20 and a
// phone's navigation bar of 44 give a top inset of 64.
TableViewPtr makeListTable(App& app, float friction)
{
    const ContentArea& area = app.platform().contentArea();
    const DesignTokens& design = app.design();
    return std::make_shared<TableView>(app.loop(), app.platform().touches(),
                                       TableViewOptions{.scroll = {.width = area.width,
                                                                   .height = area.height,
                                                                   .topInset = design.tableLayout.RowStart,
                                                                   .bottomInset = design.tableLayout.RowEnd,
                                                                   .friction = friction,
                                                                   .speedLimit = listSpeedLimit},
                                                        .rowDelayMs = listRowDelayMs});
}

TableViewPtr makeListTableBelowBar(App& app, float friction)
{
    const ContentArea& area = app.platform().contentArea();
    const float top = app.design().screenOffset.top;
    auto table = std::make_shared<TableView>(app.loop(), app.platform().touches(),
                                             TableViewOptions{.scroll = {.width = area.width,
                                                                         .height = area.height - top,
                                                                         .friction = friction,
                                                                         .speedLimit = listSpeedLimit},
                                                              .rowDelayMs = listRowDelayMs});
    // The table moves down by the amount taken off its height, so its bottom stays at the area's
    // bottom: 480 high with a top of 64 gives 416, and 64 + 416 = 480.
    table->y = top;
    return table;
}

RowDivider listDivider(App& app, float thickness)
{
    const DesignTokens& design = app.design();
    if (app.device().isTablet) {
        return {.thickness = thickness, .x = design.screenPadding.left, .width = design.layoutWidth};
    }
    return {.thickness = thickness, .x = 0.0f, .width = app.platform().contentArea().width};
}

// A row's top divider also separates it from the row above, so only the last row needs one at its
// bottom.
GroupPtr addRowGround(Group& row, float width, float height, ColorToken fill, ColorToken dividerColor,
                      const RowDivider& divider, bool isLastRow)
{
    auto ground = std::make_shared<Group>();
    row.insertAt(groundIndex, ground);
    auto base = ground->insert(std::make_shared<Rect>(width, height));
    base->fill = fill.color();
    addDivider(*ground, dividerColor, divider, 0.0f);
    if (isLastRow) {
        // Raised by its own thickness to stay inside the row: a height of 60 and a thickness of 1
        // put it at 59.
        addDivider(*ground, dividerColor, divider, height - divider.thickness);
    }
    return ground;
}

RectPtr addRowHighlight(Group& row, float width, float height, ColorToken color)
{
    auto highlight = std::make_shared<Rect>(width, height);
    highlight->fill = color.color();
    // Hidden rather than left out, so that the layer keeps its index for rowHighlight.
    highlight->isVisible = false;
    row.insertAt(highlightIndex, highlight);
    return highlight;
}

DisplayObjectPtr rowHighlight(const Group& row)
{
    // A row with fewer than three children, for example one that holds only its background, gives
    // null.
    return highlightIndex < row.numChildren() ? row.children()[highlightIndex] : nullptr;
}

// The text becomes a child of the box, not of the row, so its own position counts from the box's
// corner.
GroupPtr addClippedText(Group& row, TextPtr text, float x, float y, float width, float height)
{
    auto box = row.insert(std::make_shared<Group>());
    box->clip = ClipBox{width, height};
    box->x = x;
    box->y = y;
    text->setWrapWidth(width);
    text->setMaxHeight(height);
    box->insert(std::move(text));
    return box;
}

void addRowArrow(Group& row, float rowHeight, float edgeX, bool rightEdge)
{
    auto arrow = row.insert(std::make_shared<Image>("images/icon_list30_white.png", arrowSize, arrowSize));
    // The anchor decides which edge lies on `edgeX`: at 320 the arrow covers 305 to 320 with the
    // right edge, 320 to 335 with the left.
    arrow->anchorX = rightEdge ? 1.0f : 0.0f;
    arrow->anchorY = 0.5f;
    arrow->x = edgeX;
    arrow->y = rowHeight / 2.0f;
}

void addFreshMark(Group& ground, Point centre, float scale)
{
    auto fresh =
        ground.insert(std::make_shared<Image>("images/icon_fresh_darkgreen_200.png", freshMarkSize, freshMarkSize));
    // Centre anchors keep the mark in place when it is scaled: a scale of 0.5 gives 20 × 20 around
    // the same point.
    fresh->anchorX = 0.5f;
    fresh->anchorY = 0.5f;
    fresh->xScale = scale;
    fresh->yScale = scale;
    fresh->alpha = freshMarkAlpha;
    fresh->x = centre.x;
    fresh->y = centre.y;
}

RowToggle addRowToggle(Group& row, Point centre, float radius)
{
    auto toggle = row.insert(std::make_shared<Group>());
    auto circle = toggle->insert(std::make_shared<Rect>(2.0f * radius, 2.0f * radius));
    // A corner radius of half the side turns the square into a circle: a radius of 20 rounds a 40
    // × 40 square.
    circle->cornerRadius = radius;
    circle->fill = DesignTokens::DarkGreen100.color();
    circle->alpha = 0.0f;
    circle->anchorX = 0.5f;
    circle->anchorY = 0.5f;
    circle->x = centre.x;
    circle->y = centre.y;
    return {toggle, circle};
}

// The toggle's group is not moved from the row's origin, so `centre` has to be the same point that
// addRowToggle was given, or the icon leaves its circle.
void showRowToggleIcon(Group& toggle, const RowToggleIcon& icon, bool on, Point centre)
{
    constexpr std::size_t iconIndex = 1; // above the circle
    // On the first call the group holds only the circle and nothing is removed; later the old icon
    // goes first, so icons don't pile up.
    if (toggle.numChildren() > iconIndex) {
        toggle.remove(toggle.children()[iconIndex].get());
    }
    auto image = toggle.insert(std::make_shared<Image>(on ? icon.onFile : icon.offFile, icon.size, icon.size));
    if (on) {
        image->alpha = toggleOnAlpha;
    } else {
        image->tint = DesignTokens::DarkGreen100.color();
        image->alpha = toggleOffAlpha;
    }
    image->anchorX = 0.5f;
    image->anchorY = 0.5f;
    image->x = centre.x;
    image->y = centre.y;
    // The icon lies above the circle, so it is taken out of hit testing to let touches reach the
    // circle.
    image->isHitTestable = false;
}

} // namespace olv
