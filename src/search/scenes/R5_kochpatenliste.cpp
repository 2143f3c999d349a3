/*
 * Lists the chefs in a table and turns a tapped chef's recipes into the current result. The
 * records are read once in onCreate, while the rows are deleted and inserted again from those
 * records on every entry. The offset goes into the navigation state when a touch on the list ends
 * and when a chef is opened, and it comes back when the scene is created. The row callbacks hold a
 * token of rowsOwner_, so each new set of rows cuts off the callbacks of the one before.
 */
#include "search/scenes/R5_kochpatenliste.h"

#include "shell/lists/list_row_layers.h"
#include "shell/app.h"
#include "shell/navigation/recipe_list_hand_over.h"
#include "shell/touch/scroll_memo.h"
#include "shell/touch/table_row_touch.h"

#include <string>

namespace olv {
namespace {

// Storing and restoring the offset must use the same key, or the list would reopen without its
// position.
const std::string memoKey = "R5";

SceneOptions chefsListOptions()
{
    return SceneOptions{
        .NavTitle = "Alle Kochpaten",
        .BackButtonTarget = "",
        .BackButtonisVisible = true,
        .BackButtonTitle = "",
        .OptionButtonTarget = "",
        .OptionButtonTitle = "",
        .ChapterNr = "4",
        .PutintoNavPath = true,
        .SwipeList = SwipeListSource::none,
        .SceneName = "R5_kochpatenliste",
    };
}

constexpr float nameAlpha = 0.9f;
constexpr float descriptionBoxLines = 3.6f; // of baseFont: three lines show
constexpr float highlightPressedAlpha = 0.3f;
constexpr float friction = 0.972f;

} // namespace

R5_kochpatenliste::R5_kochpatenliste(App& app)
    : Scene("R5_kochpatenliste"), app_(app), options_(chefsListOptions()),
      layout_(layoutFor(app.device().isTablet, app.platform().contentArea().scale))
{
}

// Only the phone's divider follows the content scale: a scale of 1.5 makes it 3.0 thick, while the
// tablet's stays at 2.0. descriptionCut serves both the reading of the records and the drawing of
// the rows, so the two agree on the length.
R5_kochpatenliste::Layout R5_kochpatenliste::layoutFor(bool isTablet, float contentScale)
{
    if (isTablet) {
        return {.rowHeight = 110.0f, .nameTop = 8.0f, .descriptionGap = 5.0f, .textRightSpace = 30.0f,
                .dividerThickness = 2.0f, .arrowRightEdge = true, .descriptionCut = descriptionCutTablet};
    }
    return {.rowHeight = 80.0f, .nameTop = 6.0f, .descriptionGap = 3.0f, .textRightSpace = 15.0f,
            .dividerThickness = 2.0f * contentScale, .arrowRightEdge = false, .descriptionCut = descriptionCutPhone};
}

void R5_kochpatenliste::onCreate()
{
    const ContentArea& area = app_.platform().contentArea();
    auto ground = view().insert(std::make_shared<Rect>(area.width, area.height));
    ground->fill = DesignTokens::Green100.color();

    // Has to come before insertRows, which makes one row for each record found here.
    records_ = readMentorRows(app_.olvDataBase(), layout_.descriptionCut);

    table_ = view().insert(makeListTable(app_, friction));
    insertRows();
    // Comes last, since an offset into the list needs the rows to be there.
    restoreScrollMemo(app_.navigationState(), memoKey, *table_);
}

// Draws the rows again from the records, at the offset the list has.
void R5_kochpatenliste::onWillEnter()
{
    app_.navigation().updateNavigation(options_);
    // Read before insertRows empties the table and set again once the rows are back, so the redraw
    // does not move the list. On the first entry after loading, this carries over the offset that
    // onCreate restored. table_ is used unchecked, so onCreate must have run.
    const float offset = table_->contentOffset();
    insertRows();
    table_->setContentOffset(offset);
}

void R5_kochpatenliste::onWillExit() { app_.navigation().updateNavPath(options_); }

// Expires the rows' token, so a late touch or scroll event finds it dead and leaves the scene
// alone.
void R5_kochpatenliste::onDestroy() { rowsOwner_.reset(); }

void R5_kochpatenliste::insertRows()
{
    // The reset makes the old callbacks inert before their rows are deleted. The new token must be
    // taken after it, or the new renderer would hold an expired one and draw nothing.
    rowsOwner_.reset();
    table_->deleteAllRows();
    OwnerToken alive = rowsOwner_.token();
    table_->setRowRenderer([this, alive](const TableRow& row) {
        if (!alive.expired()) {
            drawRow(row);
        }
    });
    tableRowTouch(*table_, app_.loop(), rowsOwner_,
                  TableRowTouch{.pressedAlpha = highlightPressedAlpha,
                                .highlightOf = [](std::size_t, const Group& row) { return rowHighlight(row); },
                                .action =
                                    [this, alive](std::size_t index) {
                                        if (!alive.expired()) {
                                            openChef(index);
                                        }
                                    },
                                .listener =
                                    [this, alive](const ScrollEvent& e) {
                                        // Whichever way the list is left, it reopens where it was.
                                        if (!alive.expired() && e.phase == ScrollPhase::ended) {
                                            storeScrollMemo(app_.navigationState(), memoKey, *table_);
                                        }
                                    }});
    // Rows go in by record order, so a row's index is also the index of its record. drawRow and
    // openChef index records_ with it directly, which holds because records_ does not change after
    // onCreate.
    for (std::size_t i = 0; i < records_.size(); ++i) {
        table_->insertRow(layout_.rowHeight, DesignTokens::Green100.color());
    }
}

void R5_kochpatenliste::drawRow(const TableRow& row)
{
    const MentorRow& record = records_[row.index];
    const ContentArea& area = app_.platform().contentArea();
    const DesignTokens& design = app_.design();
    const float left = design.screenPadding.left;
    const float textWidth = design.layoutWidth - layout_.textRightSpace;
    Group& view = row.view;

    // The last argument is true for the final row only: with 12 records that is index 11.
    addRowGround(view, row.width, row.height, DesignTokens::Green100, DesignTokens::Green100dark10,
                 listDivider(app_, layout_.dividerThickness), row.index + 1 == records_.size());
    addRowHighlight(view, row.width, row.height, DesignTokens::Green100dark20);

    const auto& engine = app_.platform().textEngine();
    auto name = view.insert(std::make_shared<Text>(engine, record.firstname + " " + record.lastname,
                                                   TextStyle{design.myFonts.sansBold, design.fontSize.listTitle1},
                                                   textWidth));
    name->color = white;
    name->alpha = nameAlpha;
    name->x = left;
    name->y = layout_.nameTop;

    // The text itself may be longer than its place. addClippedText gives it a box of 3.6 times
    // baseFont, 54 for a baseFont of 15, placed below the measured height of the name, so a name
    // that wraps moves the description down.
    auto description = std::make_shared<Text>(engine, shownDescription(record, layout_.descriptionCut),
                                              TextStyle{design.myFonts.sansRegular, design.fontSize.listTitle2});
    description->color = DesignTokens::DarkGreen100.color();
    addClippedText(view, description, left, name->y + name->height() + layout_.descriptionGap, textWidth,
                   descriptionBoxLines * design.fontSize.baseFont);

    addRowArrow(view, row.height, area.width - design.screenPadding.right, layout_.arrowRightEdge);
}

// The chef's recipes become the current result. A chef without recipes opens
// nothing and leaves the result as it was.
void R5_kochpatenliste::openChef(std::size_t index)
{
    NavigationState& state = app_.navigationState();
    // Stored before the hand-over, because that may switch to another scene.
    storeScrollMemo(state, memoKey, *table_);
    // Choosing a chef leaves the result list's stored offset as it was.
    handOverRecipeList(state, app_.scenes(), mentorRecipeList(app_.olvDataBase(), records_[index].uid),
                       ResultListOffset::keep);
}

} // namespace olv
