/*
 * Shows the favourite recipes as a table and lets the user open one or put it on and off the
 * planner from its row. Entering the scene runs build, which reads the favourites into list_, sets
 * the titles and adds one table row per display row; the table then calls drawRow for rows near
 * the visible part. Drawing and touch handling share list_: its rows say what stands where, its
 * records hold the recipes, and recipeIndex links the two, counting from 1. A planner tap updates
 * the record, the drawn icon and the database, and a failed write brings the stored mark back.
 */
#include "recipe/R6_merkliste.h"

#include "recipe/planner_take_off_question.h"
#include "shell/app.h"
#include "shell/database/recipe_rows.h"
#include "shell/lists/list_row_layers.h"
#include "shell/navigation/list_position.h"
#include "shell/touch/hand_over_touch.h"
#include "shell/touch/table_row_touch.h"

#include <algorithm>
#include <string>

namespace olv {
namespace {

// NavTitle is only a placeholder here: build() fills it in once the number of favourites is known.
SceneOptions favouritesOptions()
{
    return SceneOptions{
        .NavTitle = "",
        .BackButtonTarget = "",
        .BackButtonisVisible = true,
        .BackButtonTitle = "",
        .OptionButtonTarget = "",
        .OptionButtonTitle = "",
        .ChapterNr = "3",
        .PutintoNavPath = true,
        .SwipeList = SwipeListSource::none,
        .SceneName = "R6_merkliste",
    };
}

const RowToggleIcon plannerToggleIcon{.offFile = "images/icon_list_onplanner_1.png",
                                      .onFile = "images/icon_list_onplanner_2.png",
                                      .size = 40.0f};
// The toggle's circle has this alpha under the finger and goes back to 0 on release or when the
// finger drags away.
constexpr float togglePressedAlpha = 0.3f;
constexpr float toggleMoveLimit = 10.0f;
constexpr float headingLineAlpha = 0.8f;
constexpr float titleIconTop = -10.0f;  // from the top padding
constexpr float screenTitleTop = -5.0f; // from the top padding
constexpr float subtitleGap = 10.0f;
constexpr float titleTextGap = 10.0f;   // between the texts and the icon
constexpr float toggleGap = 5.0f;       // between a recipe title and its toggle
constexpr float headingDrop = 1.0f;     // below the row's middle
constexpr float emptyTextTop = 20.0f;
constexpr float highlightPressedAlpha = 0.5f;
constexpr float friction = 0.98f;

// Gives "5 Lieblingsrezepte" for 5, the singular for 1, and the bare plural without a number for
// 0.
std::string navTitleFor(std::size_t count)
{
    if (count > 1) {
        return std::to_string(count) + " Lieblingsrezepte";
    }
    return count == 1 ? "1 Lieblingsrezept" : "Lieblingsrezepte";
}

std::string subtitleFor(std::size_t count)
{
    return count > 1 ? "Deine " + std::to_string(count) + " Lieblingsrezepte" : "Deine Lieblingsrezepte";
}

} // namespace

R6_merkliste::R6_merkliste(App& app)
    : Scene("R6_merkliste"), app_(app), options_(favouritesOptions()),
      layout_(layoutFor(app.device().isTablet, app.design().fontSize.listTitle1))
{
}

// Most values are plain sizes, but toggleInset is a factor of toggleRadius: the toggle's centre
// lies 2 x 25 = 50 left of the right padding on a tablet and 1 x 22 = 22 on a phone. The tablet's
// freshOffset grows with the font size, so a listTitle1 of 20 gives 10 across and 5 down.
R6_merkliste::Layout R6_merkliste::layoutFor(bool isTablet, float listTitle1)
{
    if (isTablet) {
        return {.titleRowHeight = 160.0f, .headingHeight = 40.0f, .recipeHeight = 80.0f, .emptyTextHeight = 216.0f,
                .fillerHeight = 80.0f, .titleIconSize = 120.0f, .iconFolder = "imagestablet/", .textIndent = 20.0f,
                .titleRightSpace = 90.0f, .toggleRadius = 25.0f, .toggleInset = 2.0f, .freshScale = 1.2f,
                .freshOffset = {0.5f * listTitle1, 0.25f * listTitle1}, .titleCut = titleCutTablet};
    }
    return {.titleRowHeight = 90.0f, .headingHeight = 30.0f, .recipeHeight = 50.0f, .emptyTextHeight = 180.0f,
            .fillerHeight = 50.0f, .titleIconSize = 80.0f, .iconFolder = "images/", .textIndent = 0.0f,
            .titleRightSpace = 50.0f, .toggleRadius = 22.0f, .toggleInset = 1.0f, .freshScale = 1.0f,
            .freshOffset = {.x = 2.0f, .y = 4.0f}, .titleCut = titleCutPhone};
}

// Building anew on entry reads the favourites and their planner marks again, so changes stored
// since the last visit show up.
void R6_merkliste::onWillEnter() { build(); }

// Passes on the options with the title that the last build counted.
void R6_merkliste::onWillExit() { app_.navigation().updateNavPath(options_); }

// Ends the token held by the row renderer, the row action and the toggles, so a late call leaves
// the scene's data alone.
void R6_merkliste::onDestroy() { buildOwner_.reset(); }

// Turns a zero-based record into its table row. With a title and a heading above the first recipe,
// record 0 is found by recipeIndex 1 and gives row 2. A record that is not listed gives the number
// of rows, for which the table has no drawn group.
std::size_t R6_merkliste::displayRowOf(std::size_t record) const
{
    const auto it = std::ranges::find(list_.rows, record + 1, &FavoriteDisplayRow::recipeIndex);
    return static_cast<std::size_t>(it - list_.rows.begin());
}

// Drops the last build with everything scheduled on its rows, then lays out the
// ground, reads the favourites, titles the scene and fills the table.
void R6_merkliste::build()
{
    buildOwner_.reset();
    if (content_) {
        content_->removeSelf();
    }
    const ContentArea& area = app_.platform().contentArea();
    content_ = view().insert(std::make_shared<Group>());
    // The table has no background of its own, so these two areas show when the content is pulled
    // beyond an end: the upper half matches the title row's colour, the lower half that of the
    // other rows.
    auto ground = content_->insert(std::make_shared<Rect>(area.width, area.height));
    ground->fill = DesignTokens::Green100.color();
    auto upperGround = content_->insert(std::make_shared<Rect>(area.width, area.height / 2.0f));
    upperGround->fill = DesignTokens::DarkGreen80.color();

    // Must be filled before the first row goes into the table, because inserting a row can draw it
    // at once and drawRow reads list_.
    list_ = buildFavoriteList(readFavoriteRecords(app_.olvDataBase(), layout_.titleCut));
    NavigationState& state = app_.navigationState();
    state.favoriteRecipeList = SharedList<std::int64_t>(list_.uids());
    state.favoriteRecipeListAmount = countOf(list_.records.size());

    options_.NavTitle = navTitleFor(list_.records.size());
    app_.navigation().updateNavigation(options_);

    table_ = content_->insert(makeListTableBelowBar(app_, friction));
    // Taken after the reset above, so it belongs to this build and expires with it.
    OwnerToken alive = buildOwner_.token();
    // Set before the rows are inserted: a row drawn without a renderer would keep only its plain
    // background, since drawn rows are not drawn a second time while they stay near.
    table_->setRowRenderer([this, alive](const TableRow& row) {
        if (!alive.expired()) {
            drawRow(row);
        }
    });
    tableRowTouch(*table_, app_.loop(), buildOwner_,
                  TableRowTouch{.pressedAlpha = highlightPressedAlpha,
                                .highlightOf =
                                    [this](std::size_t index, const Group& row) {
                                        // Null for the other kinds, which get no highlight; the
                                        // action below makes the same choice, so only recipe rows
                                        // react.
                                        return list_.rows[index].kind == FavoriteRowKind::recipe ? rowHighlight(row)
                                                                                                 : nullptr;
                                    },
                                .action = [this, alive](std::size_t index) {
                                    if (!alive.expired() && list_.rows[index].kind == FavoriteRowKind::recipe) {
                                        openRecipe(list_.rows[index].recipeIndex - 1);
                                    }
                                }});
    // One table row per display row, in the same order, so a table index is also an index into
    // list_.rows.
    for (const FavoriteDisplayRow& row : list_.rows) {
        const bool isTitle = row.kind == FavoriteRowKind::title;
        table_->insertRow(heightOf(row.kind),
                          (isTitle ? DesignTokens::DarkGreen80 : DesignTokens::Green100).color());
    }
}

float R6_merkliste::heightOf(FavoriteRowKind kind) const
{
    switch (kind) {
    case FavoriteRowKind::title: return layout_.titleRowHeight;
    case FavoriteRowKind::heading: return layout_.headingHeight;
    case FavoriteRowKind::recipe: return layout_.recipeHeight;
    case FavoriteRowKind::emptyText: return layout_.emptyTextHeight;
    case FavoriteRowKind::filler: return layout_.fillerHeight;
    }
    // Reached only by a value outside the named kinds.
    return layout_.fillerHeight;
}

void R6_merkliste::drawRow(const TableRow& row)
{
    const FavoriteDisplayRow& display = list_.rows[row.index];
    // The ground goes in first and so lies beneath what is added to row.view later. The lines
    // drawn at the end go into the ground too, which puts them above a heading's band and leaves a
    // recipe row's toggle as the last child of row.view, where setPlannerState looks for it.
    auto ground = row.view.insert(std::make_shared<Group>());
    switch (display.kind) {
    case FavoriteRowKind::title: drawTitleRow(row.view); break;
    case FavoriteRowKind::heading: drawHeadingRow(*ground, display, row.width, row.height); break;
    case FavoriteRowKind::recipe: drawRecipeRow(row.view, *ground, display, row.width, row.height); break;
    case FavoriteRowKind::emptyText: drawEmptyTextRow(row.view); break;
    case FavoriteRowKind::filler: break;
    }
    drawLines(row, *ground);
}

void R6_merkliste::drawTitleRow(Group& view)
{
    const ContentArea& area = app_.platform().contentArea();
    const DesignTokens& design = app_.design();
    const bool empty = list_.records.empty();
    const std::string file =
        layout_.iconFolder + (empty ? "icon_titel_merkliste_leer.png" : "icon_titel_merkliste.png");
    auto icon = view.insert(std::make_shared<Image>(file, layout_.titleIconSize, layout_.titleIconSize));
    // With the anchor at the right edge, x is where the icon ends, so it touches the right border
    // of the content area.
    icon->anchorX = 1.0f;
    icon->x = area.width;
    icon->y = design.screenPadding.top + titleIconTop;

    const auto& engine = app_.platform().textEngine();
    const float textWidth = design.layoutWidth - layout_.titleIconSize - titleTextGap;
    auto title = view.insert(std::make_shared<Text>(
        engine, "Merkliste", TextStyle{design.myFonts.serifRegular, design.fontSize.screenTitle}, textWidth));
    title->color = white;
    title->x = design.screenPadding.left;
    title->y = design.screenPadding.top + screenTitleTop;
    auto subtitle = view.insert(std::make_shared<Text>(engine, subtitleFor(list_.records.size()),
                                                       TextStyle{design.myFonts.sansItalic,
                                                                 design.fontSize.recipeCatTitle},
                                                       textWidth));
    subtitle->color = white;
    subtitle->x = design.screenPadding.left;
    // Placed from the title's measured height, so a title that wraps to a second line pushes the
    // subtitle down.
    subtitle->y = title->y + title->height() + subtitleGap;
}

void R6_merkliste::drawHeadingRow(Group& ground, const FavoriteDisplayRow& row, float width, float height)
{
    const DesignTokens& design = app_.design();
    // On a tablet the band starts at the left padding and is as wide as the layout; on a phone it
    // fills the whole row.
    if (app_.device().isTablet) {
        auto band = ground.insert(std::make_shared<Rect>(design.layoutWidth, height));
        band->fill = DesignTokens::DarkGreen80.color();
        band->x = design.screenPadding.left;
    } else {
        auto band = ground.insert(std::make_shared<Rect>(width, height));
        band->fill = DesignTokens::DarkGreen80.color();
    }
    auto heading = ground.insert(std::make_shared<Text>(
        app_.platform().textEngine(), row.heading, TextStyle{design.myFonts.sansBold, design.fontSize.listTitle1}));
    heading->color = DesignTokens::Green40.color();
    heading->anchorY = 0.5f;
    heading->x = design.screenPadding.left + layout_.textIndent;
    heading->y = height / 2.0f + headingDrop;
}

void R6_merkliste::drawRecipeRow(Group& view, Group& ground, const FavoriteDisplayRow& row, float width,
                                 float height)
{
    // Only recipe rows come here; their recipeIndex counts from 1, so the subtraction cannot wrap
    // around.
    const std::size_t record = row.recipeIndex - 1;
    const FavoriteRecord& favourite = list_.records[record];
    const ContentArea& area = app_.platform().contentArea();
    const DesignTokens& design = app_.design();
    const float left = design.screenPadding.left + layout_.textIndent;

    if (favourite.row.fresh == "1") {
        addFreshMark(ground, {left + layout_.freshOffset.x, height / 2.0f + layout_.freshOffset.y}, layout_.freshScale);
    }
    addRowHighlight(view, width, height, DesignTokens::Green100dark20);

    // The title ends before the toggle, and shows the whole lines the row can hold.
    const float toggleLeft = toggleCentre(height).x - layout_.toggleRadius;
    // The tighter of two limits wins. On a phone 320 wide with side paddings of 10 and a layout
    // width of 300, the toggle's left edge is at 320 - 10 - 22 - 22 = 266, so the limits are 300 -
    // 50 = 250 and 266 - 5 - 10 = 251, and the title gets 250.
    const float titleWidth = std::min(design.layoutWidth - layout_.titleRightSpace, toggleLeft - toggleGap - left);
    auto title = view.insert(std::make_shared<Text>(app_.platform().textEngine(),
                                                    shownTitle(favourite.row, layout_.titleCut),
                                                    TextStyle{design.myFonts.sansBold, design.fontSize.listTitle2},
                                                    titleWidth));
    title->setMaxHeight(height);
    title->color = white;
    title->anchorY = 0.5f;
    title->x = left;
    title->y = height / 2.0f;

    addRowArrow(view, height, area.width - design.screenPadding.right, app_.device().isTablet);
    // Has to stay the last thing added to the view: setPlannerState takes the last child as the
    // toggle.
    addPlannerToggle(view, height, record);
}

void R6_merkliste::drawEmptyTextRow(Group& view)
{
    const DesignTokens& design = app_.design();
    auto text = view.insert(std::make_shared<Text>(app_.platform().textEngine(), std::string(emptyListText),
                                                   TextStyle{design.myFonts.sansRegular, design.fontSize.listTitle2},
                                                   design.layoutWidth));
    text->color = white;
    text->x = design.screenPadding.left;
    text->y = emptyTextTop;
}

// Lines between recipe rows and below the last, and a faint one under the title row.
void R6_merkliste::drawLines(const TableRow& row, Group& ground)
{
    const FavoriteDisplayRow& display = list_.rows[row.index];
    const RowDivider divider = listDivider(app_, 2.0f * app_.platform().contentArea().scale);
    auto line = [&](ColorToken color, float alpha, float y) {
        auto rect = ground.insert(std::make_shared<Rect>(divider.width, divider.thickness));
        rect->fill = color.color();
        rect->alpha = alpha;
        rect->x = divider.x;
        rect->y = y;
    };
    const bool recipeOrFiller = display.kind == FavoriteRowKind::recipe || display.kind == FavoriteRowKind::filler;
    // The lower row draws the line at its own top. With two recipes and a filler, the second
    // recipe and the filler each draw one, so no boundary gets two lines.
    if (recipeOrFiller && display.followsRecipe) {
        line(DesignTokens::Green60, 1.0f, 0.0f);
    }
    if (display.kind == FavoriteRowKind::heading && display.followsTitle) {
        line(DesignTokens::Green100, headingLineAlpha, 0.0f);
    }
    // A recipe at the very end has no row below to draw its line, so it draws one at its own
    // bottom, moved up by the thickness to stay inside the row.
    if (display.kind == FavoriteRowKind::recipe && row.index + 1 == list_.rows.size()) {
        line(DesignTokens::Green60, 1.0f, row.height - divider.thickness);
    }
}

Point R6_merkliste::toggleCentre(float rowHeight) const
{
    return {app_.platform().contentArea().width - app_.design().screenPadding.right -
                layout_.toggleInset * layout_.toggleRadius,
            rowHeight / 2.0f};
}

void R6_merkliste::addPlannerToggle(Group& view, float rowHeight, std::size_t record)
{
    const Point centre = toggleCentre(rowHeight);
    const RowToggle toggle = addRowToggle(view, centre, layout_.toggleRadius);
    showRowToggleIcon(*toggle.group, plannerToggleIcon, list_.records[record].onplanner == 1, centre);

    OwnerToken alive = buildOwner_.token();
    // Held weakly, so the handlers do not keep the circle alive after its row is dropped;
    // showCircle then does nothing.
    std::weak_ptr<Rect> weakCircle = toggle.circle;
    auto showCircle = [weakCircle](float alpha) {
        if (auto c = weakCircle.lock()) {
            c->alpha = alpha;
        }
    };
    // Beyond the distance the list takes the touch over and scrolls.
    handOverTouch(toggle.circle, app_.platform().touches(),
                  HandOverTouch{.handOverDistance = toggleMoveLimit,
                                .beyond = BeyondDistance::handToScrollView,
                                .press = [showCircle] { showCircle(togglePressedAlpha); },
                                .dragAway = [showCircle] { showCircle(0.0f); },
                                .release = [this, alive, record, showCircle] {
                                    // The circle is cleared even when the build is over, but the
                                    // record index means something only in the list it was made
                                    // for, hence the check before it is used.
                                    showCircle(0.0f);
                                    if (!alive.expired()) {
                                        onTouchFavSensor(record);
                                    }
                                }});
}

// Puts the recipe on the planner, its entries scaled to its portions, or takes it off,
// asking first when some of its entries are struck.
void R6_merkliste::onTouchFavSensor(std::size_t record)
{
    const std::int64_t uid = list_.records[record].row.uid;
    const Database& db = app_.olvDataBase();
    if (list_.records[record].onplanner != 1) {
        // The new mark shows before the write, and showStoredPlannerState relies on that order
        // when it has to go back.
        setPlannerState(record, true);
        if (!putRecipeOnPlanner(db, uid, plannerFactor(list_.records[record]))) {
            showStoredPlannerState(record);
        }
        return;
    }
    // With no struck entries there is nothing to ask. Otherwise the mark stays as it is until the
    // question is answered.
    if (countStruckEntries(db, uid) == 0) {
        setPlannerState(record, false);
        if (!takeRecipeOffPlanner(db, uid)) {
            showStoredPlannerState(record);
        }
        return;
    }
    askToTakeOff(uid);
}

// The answer may come after this build or the scene is gone: the uid travels by
// value, and the list is touched only while the scene lives and lists that recipe.
void R6_merkliste::askToTakeOff(std::int64_t uid)
{
    // Uses the scene's own token rather than the build's, so an answer given after a rebuild still
    // updates the list. The record is looked up again by uid because its index may have changed.
    askTakeOffPlanner(app_, [&app = app_, uid, sceneAlive = owner().token(), this] {
        // Comes before the check on the scene, since the recipe is to leave the planner even when
        // the scene is gone.
        const bool stored = takeRecipeOffPlanner(app.olvDataBase(), uid);
        if (!sceneAlive.expired()) {
            const auto it =
                std::ranges::find(list_.records, uid, [](const FavoriteRecord& r) { return r.row.uid; });
            if (it != list_.records.end()) {
                setPlannerState(static_cast<std::size_t>(it - list_.records.begin()), false);
                if (!stored) {
                    showStoredPlannerState(static_cast<std::size_t>(it - list_.records.begin()));
                }
                // showStoredPlannerState has already reported a failed write, so returning here
                // avoids a second message. The one below serves a scene that is gone or a recipe
                // no longer listed.
                return;
            }
        }
        if (!stored) {
            app.sayChangeNotStored();
        }
    });
}

// After a failed write the row shows the planner mark the file holds.
void R6_merkliste::showStoredPlannerState(std::size_t record)
{
    const std::int64_t uid = list_.records[record].row.uid;
    const auto stored = readRecipeMarks(app_.olvDataBase(), uid);
    // If the mark cannot be read either, the current one is flipped. Callers have already set the
    // new state, so flipping restores the old: a recipe just marked on holds 1, and 1 != 1 gives
    // off.
    setPlannerState(record, stored ? stored->onPlanner : list_.records[record].onplanner != 1);
    app_.sayChangeNotStored();
}

// The record keeps the state, so a row drawn again shows it; a drawn row shows it at once.
void R6_merkliste::setPlannerState(std::size_t record, bool onPlanner)
{
    list_.records[record].onplanner = onPlanner ? 1 : 0;
    if (!table_) {
        return;
    }
    // Null while the row is outside the drawn range; the record alone then carries the change
    // until drawRecipeRow reads it.
    GroupPtr view = table_->rowView(displayRowOf(record));
    auto toggle = view ? std::dynamic_pointer_cast<Group>(view->children().back()) : nullptr;
    if (toggle) {
        // Recipe rows were inserted with recipeHeight, so this gives the same centre as when the
        // row was drawn.
        showRowToggleIcon(*toggle, plannerToggleIcon, onPlanner, toggleCentre(layout_.recipeHeight));
    }
}

void R6_merkliste::openRecipe(std::size_t record)
{
    NavigationState& state = app_.navigationState();
    // Uid and list position are both noted before the switch, so the navigation state already
    // names the opened recipe when the next scene starts.
    state.favoriteRecipeListLastViewedID = list_.records[record].row.uid;
    state.favoriteRecipeListLastViewedIndex = positionAt(record);
    app_.scenes().switchToScene("R7_merklistenrezept", SceneTransition::slideForward, state.SceneTransitionTime);
}

} // namespace olv
