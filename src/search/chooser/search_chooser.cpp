/*
 * Shows a list of choices at the right edge over a dimmed page and reports the tapped one through
 * a callback. The constructor builds the display tree once and parks it off screen; after that,
 * fill swaps the rows while show and close fade the whole group. Drawing and tapping both look up
 * entries_ by row index, so rows and entries have to change together. A tap on a row only runs the
 * callback, and closing after a choice is up to its receiver.
 */
#include "search/chooser/search_chooser.h"

#include "platform/display/image.h"
#include "platform/display/text.h"
#include "shell/app.h"
#include "shell/touch/table_row_touch.h"

namespace olv {
namespace {

constexpr float dimAlpha = 0.1f;
// The pane gets lighter, not darker, while a finger holds it.
constexpr float dimPressedAlpha = 0.05f;
constexpr float closingAlpha = 0.2f;
constexpr float shadowAlpha = 0.5f;
constexpr float titleInset = 5.0f;
constexpr float titleDrop = 2.0f; // the title's middle lies this much below the row's
constexpr float titleAlpha = 0.9f;
constexpr float sideShadowWidth = 6.0f;
constexpr float edgeShadowHeight = 5.0f; // above and below the table
constexpr float tableFriction = 0.98f;
constexpr float tableSpeedLimit = 3.0f;

struct ChooserSizes {
    float panelWidthFactor;
    float tableInset;
    float rowHeight;
    float lineThickness;
};

// The panel takes a share of the content width: at a width of 1000 it is 380 wide on a tablet and
// 500 on a phone. Only the phone's line thickness follows the content scale.
ChooserSizes chooserSizes(bool tablet, float scale)
{
    return tablet ? ChooserSizes{.panelWidthFactor = 0.38f, .tableInset = 10.0f, .rowHeight = 36.0f,
                                 .lineThickness = 2.0f}
                  : ChooserSizes{.panelWidthFactor = 0.5f, .tableInset = 5.0f, .rowHeight = 32.0f,
                                 .lineThickness = 2.0f * scale};
}

RectPtr filled(float w, float h, Color color)
{
    auto rect = std::make_shared<Rect>(w, h);
    rect->fill = color;
    return rect;
}

} // namespace

SearchChooser::SearchChooser(App& app, const Owner& owner, Choose choose)
    : app_(app), owner_(owner), choose_(std::move(choose)), screenWidth_(app.platform().contentArea().width),
      rowHeight_(chooserSizes(app.device().isTablet, app.platform().contentArea().scale).rowHeight),
      lineThickness_(chooserSizes(app.device().isTablet, app.platform().contentArea().scale).lineThickness),
      group_(std::make_shared<Group>())
{
    // The builders insert into group_, so it must exist by now. The pane goes in before the panel,
    // which therefore lies above it; in the other order the pane would cover the table and take
    // its touches.
    buildDimPane();
    buildPanel();
    group_->alpha = 0.0f;
    moveOffScreen();
}

void SearchChooser::buildDimPane()
{
    const ContentArea& area = app_.platform().contentArea();
    dimPane_ = group_->insert(filled(area.width, area.height, black));
    dimPane_->alpha = dimAlpha;
    // It takes every touch; a release or cancel anywhere closes the chooser without a choice.
    std::weak_ptr<Rect> weakPane = dimPane_;
    // The pane stores this listener, so a strong pointer to the pane in the capture would form a
    // cycle and keep it alive for good.
    dimPane_->touchListener = [this, weakPane](const TouchEvent& e) {
        auto pane = weakPane.lock();
        if (!pane) {
            return true;
        }
        TouchDispatcher& touches = app_.platform().touches();
        if (e.phase == TouchPhase::began) {
            // The focus ties this touch to the pane, so its release arrives here even when the
            // finger has moved over the panel.
            touches.setFocus(pane, e.id);
            app_.loop().tween(pane, {.timeMs = fadeMs, .alpha = dimPressedAlpha}, owner_);
        } else if (e.phase == TouchPhase::ended || e.phase == TouchPhase::cancelled) {
            touches.releaseFocus(e.id);
            app_.loop().tween(pane, {.timeMs = fadeMs, .alpha = dimAlpha}, owner_);
            close();
        }
        return true;
    };
}

void SearchChooser::buildPanel()
{
    const DesignTokens& design = app_.design();
    const ChooserSizes sizes = chooserSizes(app_.device().isTablet, app_.platform().contentArea().scale);
    const float width = screenWidth_ * sizes.panelWidthFactor;
    const float height = design.visibleScreenHeight;
    const Color panelColor = DesignTokens::Green100dark10.color();

    auto panel = group_->insert(std::make_shared<Group>());
    panel->x = screenWidth_ - width;
    panel->y = design.screenOffset.top;
    auto background = panel->insert(filled(width, height, panelColor));
    background->touchListener = [](const TouchEvent&) { return true; }; // misses of the table do nothing
    auto shadow = panel->insert(std::make_shared<Image>("images/shadow_left_10.png", sideShadowWidth, height));
    shadow->alpha = shadowAlpha;
    shadow->isHitTestable = false;

    const float inset = sizes.tableInset;
    const float tableWidth = width - 2.0f * inset;
    const float tableHeight = height - 2.0f * inset;
    table_ = std::make_shared<TableView>(
        app_.loop(), app_.platform().touches(),
        TableViewOptions{.scroll = {.width = tableWidth,
                                    .height = tableHeight,
                                    .friction = tableFriction,
                                    .speedLimit = tableSpeedLimit},
                         .rowDelayMs = 0.0});
    table_->x = inset;
    table_->y = inset;
    panel->insert(table_);
    table_->setRowRenderer([this](const TableRow& row) { drawRow(row); });
    tableRowTouch(*table_, app_.loop(), owner_,
                  {.highlightOf = [](std::size_t, const Group& row) -> DisplayObjectPtr {
                       // Child 2 is the highlight by the insertion order in drawRow; a change of
                       // that order must be made here too. A row with fewer children has not been
                       // drawn and gets no highlight.
                       return row.numChildren() > 2 ? row.children()[2] : nullptr;
                   },
                   .action =
                       [this](std::size_t index) {
                           // The copy is needed because the callback takes the title by reference:
                           // if it calls fill, entries_ is replaced and a reference into it would
                           // dangle. The range check skips a row whose entry is gone.
                           if (index < entries_.size()) {
                               const Entry entry = entries_[index]; // the choice refills the rows
                               choose_(entry.uid, entry.title);
                           }
                       }});

    struct Edge {
        const char* file;
        float y;
    };
    // Both shadows lie inside the table's bounds. With an inset of 5 and a panel height of 480 the
    // table is 470 high, and the bottom shadow starts at 5 + 470 - 5 = 470, ending with the table
    // at 475.
    for (const Edge& e : {Edge{.file = "images/shadow_top_10.png", .y = inset},
                          Edge{.file = "images/shadow_bottom_10.png", .y = inset + tableHeight - edgeShadowHeight}}) {
        auto edge = panel->insert(std::make_shared<Image>(e.file, tableWidth, edgeShadowHeight));
        edge->x = inset;
        edge->y = e.y;
        edge->alpha = shadowAlpha;
        // The shadow covers part of the outer rows, so it must let touches through to them.
        edge->isHitTestable = false;
    }
}

// Row children: the table's background, the base fill, the highlight, the title
// (the element the row touch brightens), the top line and on the last row a bottom line.
void SearchChooser::drawRow(const TableRow& row)
{
    if (row.index >= entries_.size()) {
        return;
    }
    const DesignTokens& design = app_.design();
    row.view.insert(filled(row.width, row.height, DesignTokens::Green100dark10.color()));
    auto highlight = row.view.insert(filled(row.width, row.height, DesignTokens::Green100dark20.color()));
    // Hidden until the row touch shows it; it is inserted before the title so that the text stays
    // readable on top.
    highlight->isVisible = false;
    auto title = row.view.insert(std::make_shared<Text>(app_.platform().textEngine(), entries_[row.index].title,
                                                        TextStyle{design.myFonts.sansRegular, design.fontSize.baseFont}));
    title->color = white;
    title->alpha = titleAlpha;
    title->x = titleInset;
    title->anchorY = 0.5f;
    // With the anchor at half its height, y places the title's middle: in a row 36 high that is 18
    // + 2 = 20.
    title->y = row.height / 2.0f + titleDrop;
    row.view.insert(filled(row.width, lineThickness_, DesignTokens::Green80.color()));
    // Each row draws its top line, which also closes the row above; the last row has none below it
    // and needs its own. At a height of 36 and a thickness of 2 it lies at 34.
    if (row.index + 1 == entries_.size()) {
        auto bottom = row.view.insert(filled(row.width, lineThickness_, DesignTokens::Green80.color()));
        bottom->y = row.height - lineThickness_;
    }
}

void SearchChooser::fill(std::vector<Entry> entries)
{
    // The old rows go first and the new entries are in place before the first insertRow, because
    // drawRow reads entries_ by index and also compares with its size to find the last row. An
    // empty list leaves an empty table.
    table_->deleteAllRows();
    entries_ = std::move(entries);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        table_->insertRow(rowHeight_, DesignTokens::Green100dark10.color());
    }
}

void SearchChooser::show()
{
    // The running close has to be cancelled before anything else, or its completion would move the
    // reopened group off screen. The next call drops other fades of the group, which would compete
    // with the new one for its opacity.
    app_.loop().cancelTween(closing_);
    closing_ = 0;
    app_.loop().cancelTweensOf(group_.get());
    group_->x = 0.0f;
    group_->alpha = 0.0f;
    group_->isVisible = true;
    app_.loop().tween(group_, {.timeMs = fadeMs, .alpha = 1.0f}, owner_);
}

void SearchChooser::close()
{
    // A second close replaces the first, so one completion at most is pending and closing_ names
    // the fade that show has to cancel.
    app_.loop().cancelTween(closing_);
    closing_ = app_.loop().tween(group_, {.timeMs = fadeMs, .alpha = closingAlpha, .onComplete = [this] {
                                              // Cleared first, so that a later show or close does
                                              // not cancel by the id of a finished fade. The
                                              // opacity stays at 0.2 here; show sets it back to 0.
                                              closing_ = 0;
                                              moveOffScreen();
                                          }},
                                 owner_);
}

// Sets both the position and the visibility, and show has to undo both. The constructor also uses
// it, so a new chooser starts out closed.
void SearchChooser::moveOffScreen()
{
    group_->x = screenWidth_;
    group_->isVisible = false;
}

} // namespace olv
