/*
 * Shows the recipes of the current search result as a table and keeps that table between entries
 * where it can. On entry the list and a database change count are compared with those the rows
 * were read for: a match only moves the table to its stored offset, a mismatch builds everything
 * anew. A row tap notes recipe, row count and offset in the navigation state before the scene
 * switches, and the next entry uses the last two. The heart changes icon, record and database in
 * place. Row callbacks hold a token of buildOwner_ and do nothing once it has expired.
 */
#include "search/scenes/R2_rezepteliste.h"

#include "shell/lists/list_row_layers.h"
#include "shell/app.h"
#include "shell/database/recipe_rows.h"
#include "shell/navigation/list_position.h"
#include "shell/touch/hand_over_touch.h"
#include "shell/touch/scroll_memo.h"
#include "shell/touch/table_row_touch.h"

#include <algorithm>
#include <string>

namespace olv {
namespace {

// openRecipe stores the offset under this key, and build and goToStoredOffset look it up again, so
// the three must share it.
const std::string memoKey = "R2";

SceneOptions resultListOptions()
{
    return SceneOptions{
        .NavTitle = "",
        .BackButtonTarget = "",
        .BackButtonisVisible = true,
        .BackButtonTitle = "",
        .OptionButtonTarget = "",
        .OptionButtonTitle = "",
        .ChapterNr = "",
        .PutintoNavPath = true,
        .SwipeList = SwipeListSource::none,
        .SceneName = "R2_rezepteliste",
    };
}

const RowToggleIcon favoriteToggleIcon{.offFile = "images/icon_list_favorite2.png",
                                       .onFile = "images/icon_list_favorite3.png",
                                       .size = 25.0f};
constexpr float favoritePressedAlpha = 0.3f;
constexpr float favoriteMoveLimit = 10.0f;
constexpr float categoryAlpha = 0.9f;
constexpr float titleRightSpace = 50.0f; // room for the toggle and the arrow
constexpr float titleToHeartGap = 10.0f;
constexpr float categoryRightSpace = 15.0f;
constexpr float titleBoxLines = 2.4f;   // of baseFont: two lines show, the third is cut
constexpr float highlightPressedAlpha = 0.5f;
constexpr float friction = 0.98f;

// Grows with every change to the tables the rows show.
std::int64_t shownRowsChangeCount(const Database& db)
{
    // The sum is only compared for equality. As long as neither count falls, a write to either
    // table makes it differ from the number noted earlier.
    return db.changeCount("olvapp_recipe") + db.changeCount("olvapp_recipecat");
}

} // namespace

R2_rezepteliste::R2_rezepteliste(App& app)
    : Scene("R2_rezepteliste"), app_(app), options_(resultListOptions()),
      layout_(layoutFor(app.device().isTablet, app.design().fontSize.baseFont))
{
}

// The tablet's fresh mark moves with the font: a baseFont of 20 puts its centre at (10, 20) from
// the title's corner, while the phone's stays at (2, 4). Both the reading of the records and the
// drawing of the titles take titleCut from here, so they cut at the same length.
R2_rezepteliste::Layout R2_rezepteliste::layoutFor(bool isTablet, float baseFont)
{
    if (isTablet) {
        return {.rowHeight = 96.0f, .categoryTop = 10.0f, .titleGap = 1.0f, .favoriteRadius = 35.0f,
                .favoriteInset = 1.3f, .freshScale = 1.2f, .freshOffset = {0.5f * baseFont, baseFont},
                .arrowRightEdge = true, .titleCut = titleCutTablet};
    }
    return {.rowHeight = 64.0f, .categoryTop = 6.0f, .titleGap = 2.0f, .favoriteRadius = 27.0f,
            .favoriteInset = 1.0f, .freshScale = 1.0f, .freshOffset = {.x = 2.0f, .y = 4.0f}, .arrowRightEdge = false,
            .titleCut = titleCutPhone};
}

void R2_rezepteliste::onWillEnter()
{
    // The title goes into options_ before the navigation is updated with them, so the number
    // belongs to the present list even when the rows are kept.
    const NavigationState& state = app_.navigationState();
    options_.NavTitle = std::to_string(state.searchRecipeList.size()) + " Rezepte";
    app_.navigation().updateNavigation(options_);
    if (showsCurrentRecords()) {
        goToStoredOffset();
        return;
    }
    build();
}

bool R2_rezepteliste::showsCurrentRecords() const
{
    // table_ is tested first, since before the first build there are no rows to keep. The other
    // two tests cover different changes: a new search replaces the list without touching the
    // tables, and a write can change what a row shows while the list stays the same.
    return table_ && shownList_.isSameListAs(app_.navigationState().searchRecipeList) &&
           readAtChange_ == shownRowsChangeCount(app_.olvDataBase());
}

// Where a new build would stand: at the stored offset under the same conditions, else at the top.
void R2_rezepteliste::goToStoredOffset()
{
    const NavigationState& state = app_.navigationState();
    // openRecipe notes the row count along with the offset. With 25 noted and 40 rows now, the
    // offset was stored for a different set of rows, so it is not tried and the table goes to the
    // top. A restore that fails ends there too.
    if (countOf(records_.size()) != state.recipeResultListAmount ||
        !restoreScrollMemo(state, memoKey, *table_)) {
        table_->setContentOffset(table_->topOffset());
    }
}

void R2_rezepteliste::onWillExit() { app_.navigation().updateNavPath(options_); }

// Expires the token held by the row callbacks, so a touch that comes late no longer reaches into
// this scene.
void R2_rezepteliste::onDestroy() { buildOwner_.reset(); }

// Drops the last build with everything scheduled on its rows, then lays out the
// ground, finds the list's rows and fills the table.
void R2_rezepteliste::build()
{
    // The owner is reset before the old content leaves the view, so nothing scheduled on the old
    // rows acts on them during the removal. On the first build content_ is still null and there is
    // nothing to remove.
    buildOwner_.reset();
    if (content_) {
        content_->removeSelf();
    }
    const ContentArea& area = app_.platform().contentArea();
    content_ = view().insert(std::make_shared<Group>());
    auto ground = content_->insert(std::make_shared<Rect>(area.width, area.height));
    ground->fill = DesignTokens::Green100dark10.color();

    const Database& db = app_.olvDataBase();
    shownList_ = app_.navigationState().searchRecipeList;
    records_ = RecipeListRecords(db, shownList_.items(), layout_.titleCut);
    // Noted together with shownList_, because showsCurrentRecords needs the pair to describe the
    // same moment.
    readAtChange_ = shownRowsChangeCount(db);

    auto tableGround = content_->insert(std::make_shared<Rect>(area.width, area.height));
    tableGround->fill = DesignTokens::Green100.color();
    table_ = content_->insert(makeListTable(app_, friction));
    // Taken after the reset above, so it lives as long as this build. A token from before the
    // reset would already be expired and the renderer would draw nothing.
    OwnerToken alive = buildOwner_.token();
    table_->setRowRenderer([this, alive](const TableRow& row) {
        if (!alive.expired()) {
            drawRow(row);
        }
    });
    tableRowTouch(*table_, app_.loop(), buildOwner_,
                  TableRowTouch{.pressedAlpha = highlightPressedAlpha,
                                .highlightOf = [](std::size_t, const Group& row) { return rowHighlight(row); },
                                .action = [this, alive](std::size_t index) {
                                    if (!alive.expired()) {
                                        openRecipe(index);
                                    }
                                }});
    // Renderer and touch handling are set before the rows go in, so a row that is drawn at once
    // already has both.
    table_->insertRows(records_.size(), layout_.rowHeight, DesignTokens::Green100.color());

    const NavigationState& state = app_.navigationState();
    // No else branch is needed here: a new table that gets no offset stays where it starts, while
    // goToStoredOffset has to move a table that was scrolled before.
    if (countOf(records_.size()) == state.recipeResultListAmount) {
        restoreScrollMemo(state, memoKey, *table_);
    }
}

void R2_rezepteliste::drawRow(const TableRow& row)
{
    // The database is passed along because the record may be read only now, as its row comes into
    // view.
    const RecipeListRow& record = records_.at(app_.olvDataBase(), row.index);
    const ContentArea& area = app_.platform().contentArea();
    const DesignTokens& design = app_.design();
    const float left = design.screenPadding.left;
    Group& view = row.view;

    // The last argument marks the final row: of 3 records, index 2 gives 2 + 1 == 3.
    auto ground = addRowGround(view, row.width, row.height, DesignTokens::Green100, DesignTokens::Green100dark10,
                               listDivider(app_, 2.0f * area.scale), row.index + 1 == records_.size());
    addRowHighlight(view, row.width, row.height, DesignTokens::Green100dark20);

    const auto& engine = app_.platform().textEngine();
    auto category = view.insert(std::make_shared<Text>(
        engine, record.category, TextStyle{design.myFonts.sansRegular, design.fontSize.listTitle1},
        design.layoutWidth - categoryRightSpace));
    category->color = DesignTokens::DarkGreen100.color();
    category->alpha = categoryAlpha;
    category->x = left;
    category->y = layout_.categoryTop;

    // The title starts below the measured height of the category, so a category that needs more
    // than one line pushes it down instead of running into it.
    const float titleTop = category->y + category->height() + layout_.titleGap;
    auto title = std::make_shared<Text>(engine, shownTitle(record, layout_.titleCut),
                                        TextStyle{design.myFonts.sansBold, design.fontSize.listTitle2});
    title->color = white;
    // The title ends before the heart (on tablets the heart sits further in).
    const float heartLeft = area.width - design.screenPadding.right - layout_.favoriteInset * layout_.favoriteRadius -
                            favoriteToggleIcon.size / 2.0f;
    // The narrower limit wins. On a tablet with width 768, paddings of 20 and a layoutWidth of
    // 728, heartLeft is 768 - 20 - 45.5 - 12.5 = 690, which leaves 690 - 10 - 20 = 660 against 728
    // - 50 = 678, so the heart decides. On a phone with width 320, paddings of 10 and a
    // layoutWidth of 300 it is 250.5 against 250, and the fixed space decides.
    const float titleWidth = std::min(design.layoutWidth - titleRightSpace, heartLeft - titleToHeartGap - left);
    addClippedText(view, title, left, titleTop, titleWidth, titleBoxLines * design.fontSize.baseFont);

    if (record.fresh == "1") {
        addFreshMark(*ground, {left + layout_.freshOffset.x, titleTop + layout_.freshOffset.y}, layout_.freshScale);
    }

    addRowArrow(view, row.height, area.width - design.screenPadding.right, layout_.arrowRightEdge);
    addFavoriteToggle(view, row.height, row.index);
}

// The toggle's circle and the heart on it.
void R2_rezepteliste::addFavoriteToggle(Group& row, float rowHeight, std::size_t index)
{
    const float radius = layout_.favoriteRadius;
    // With the phone's inset of 1.0 the circle's right edge lies exactly on the right padding. The
    // tablet's 1.3 times 35 puts the centre 45.5 left of it, so 10.5 stay free beside the circle.
    // drawRow derives the title's width from the same terms, so a change here must be made there
    // too.
    const Point centre{app_.platform().contentArea().width - app_.design().screenPadding.right -
                           layout_.favoriteInset * radius,
                       rowHeight / 2.0f};
    const auto [toggle, circle] = addRowToggle(row, centre, radius);
    showRowToggleIcon(*toggle, favoriteToggleIcon, records_.at(app_.olvDataBase(), index).favorite == "1", centre);

    OwnerToken alive = buildOwner_.token();
    // The handlers hold circle and toggle weakly, so they do not keep a row's objects alive after
    // the table has dropped them.
    std::weak_ptr<Rect> weakCircle = circle;
    std::weak_ptr<Group> weakToggle = toggle;
    auto showCircle = [weakCircle](float alpha) {
        if (auto c = weakCircle.lock()) {
            c->alpha = alpha;
        }
    };
    // Beyond the distance the heart lets go: nothing changes and the list does not scroll.
    handOverTouch(circle, app_.platform().touches(),
                  HandOverTouch{.handOverDistance = favoriteMoveLimit,
                                .beyond = BeyondDistance::letGo,
                                .press = [showCircle] { showCircle(favoritePressedAlpha); },
                                .dragAway = [showCircle] { showCircle(0.0f); },
                                .release = [this, alive, index, showCircle, weakToggle, centre] {
                                    // The circle is cleared before the checks, so the press mark
                                    // goes even when the tap is then dropped. The flip needs a
                                    // living build and a toggle that still has at least two
                                    // children.
                                    showCircle(0.0f);
                                    auto t = weakToggle.lock();
                                    if (alive.expired() || !t || t->numChildren() < 2) {
                                        return;
                                    }
                                    onTouchFavSensor(index, *t, centre);
                                }});
}

// Flips the heart, the record and the stored flag; neither the row nor the list is rebuilt.
void R2_rezepteliste::onTouchFavSensor(std::size_t index, Group& toggle, Point centre)
{
    const Database& db = app_.olvDataBase();
    // A reference, not a copy: the flip is made in the kept record, which addFavoriteToggle reads
    // when the row is drawn again.
    RecipeListRow& record = records_.at(db, index);
    const bool isFavorite = record.favorite != "1";
    record.favorite.assign(1, isFavorite ? '1' : '0');
    showRowToggleIcon(toggle, favoriteToggleIcon, isFavorite, centre);
    // Counted before the write, so that the check at the end can tell this change from earlier
    // ones made elsewhere.
    const std::int64_t before = shownRowsChangeCount(db);
    // If the write fails, heart and record go back to what the database holds. If that cannot be
    // read either, !isFavorite is the value from before the tap.
    if (!setRecipeFavorite(db, record.uid, isFavorite)) {
        const auto stored = readRecipeMarks(db, record.uid);
        const bool storedFavorite = stored ? stored->favorite : !isFavorite;
        record.favorite.assign(1, storedFavorite ? '1' : '0');
        showRowToggleIcon(toggle, favoriteToggleIcon, storedFavorite, centre);
        app_.sayChangeNotStored();
    }
    // The kept record shows what is stored: a write of its own leaves the rows current.
    if (readAtChange_ == before) {
        // With rows read at count 40 and 40 also before the write, a write that raises it to 41
        // moves readAtChange_ to 41 and the next entry keeps the rows. If the count was already 42
        // before the write, something else had changed; readAtChange_ stays at 40 and the next
        // entry builds anew.
        readAtChange_ = shownRowsChangeCount(db);
    }
}

void R2_rezepteliste::openRecipe(std::size_t index)
{
    const RecipeListRow& record = records_.at(app_.olvDataBase(), index);
    NavigationState& state = app_.navigationState();
    // The position of the uid in the list, not of the row: a uid without its row
    // must not shift the recipe page's place in the list.
    state.lastViewedRecipeIndex = countOf(record.position);
    state.recipeResultListID = record.uid;
    state.lastViewedRecipeID = record.uid;
    // Kept along with the offset stored below; an offset is only restored to a table with this
    // same number of rows.
    state.recipeResultListAmount = countOf(records_.size());
    storeScrollMemo(state, memoKey, *table_);
    app_.scenes().switchToScene("R3_rezept", SceneTransition::slideForward, state.SceneTransitionTime);
}

} // namespace olv
