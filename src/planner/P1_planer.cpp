/*
 * Shows the planner's recipes and ingredients as a scrolling page and carries out the taps on it.
 * On entry the database is read into rows, each row gets its place, and its display objects are
 * built when scrolling brings it near the view. plannerRow_ and rowViews_ share one index, which
 * the touch handlers keep, so rows that go are flagged and not erased. Removing and clearing write
 * to the database first, then fade the rows and let compactPlannerRows close the gaps; striking
 * shows the change first and takes it back if the write fails.
 */
#include "planner/P1_planer.h"

#include "planner/planner_count_lines.h"
#include "planner/planner_edits.h"
#include "planner/planner_page_parts.h"
#include "planner/planner_row_edits.h"
#include "planner/planner_rows.h"
#include "planner/text_heights.h"
#include "shell/app.h"
#include "shell/touch/fading_press.h"
#include "shell/text/uppercase.h"

#include <algorithm>

namespace olv {
namespace {

// The name is that of the scene active when the constructor runs. options_ is filled once there,
// so a second entry of the same instance hands the same options to the navigation.
SceneOptions plannerSceneOptions(std::string sceneName)
{
    return SceneOptions{
        .NavTitle = "Planerliste",
        .BackButtonTarget = "",
        .BackButtonisVisible = true,
        .BackButtonTitle = "",
        .OptionButtonTarget = "",
        .OptionButtonTitle = "",
        .ChapterNr = "6",
        .PutintoNavPath = true,
        .SwipeList = SwipeListSource::none,
        .SceneName = std::move(sceneName),
    };
}

constexpr const char* emptyStateTitle = "Die Planerliste ist leer";
constexpr const char* emptyStateText =
    "Hier stehen alle Rezepte, die du dir vorgenommen hast, mit ihren Zutaten. Die Zutaten kommen direkt aus "
    "einem Rezept auf die Liste; dort wählst du auch, für wie viele Portionen du kochst. Weitere Zutaten kannst du "
    "hier einzeln hinzufügen. Zum Einkaufen werden dann alle Zutaten zusammengefasst und sortiert.";
constexpr const char* addIngredientLabel = "Weitere Zutat hinzufügen";

constexpr float handOverDistance = 10;
constexpr double pressFadeMs = 200;
constexpr float pressedAlpha = 1; // of a highlight, and of a button while pressed
constexpr double headerPressMs = 100;
constexpr float headerPressAlpha = 0.3f;
constexpr float restingButtonAlpha = 0.8f;
constexpr float strikeAlpha = 0.6f;
constexpr float strikeShortOfLayoutWidth = 50; // the longest strike
constexpr double groupFadeMs = 200;
constexpr double clearAllFadeMs = 150;
constexpr double clearMarkedFadeMs = 200;
constexpr float clearMarkedAlpha = 0.3f;
// Longer than the 150 ms and 200 ms fades of the two clearings, so their rows have finished fading
// before the others slide up. Raising either fade above this would start the slide over rows still
// on show.
constexpr std::int64_t compactionDelayMs = 210;
constexpr double slideMs = 200;
constexpr double fillerSlideMs = 150;
constexpr double scrollBackMs = 300;
constexpr float shortestPageInScreens = 2; // a list that closes up leaves the page no shorter

RectPtr gradientRect(float width, float height, const ButtonGradient& fill)
{
    auto rect = std::make_shared<Rect>(width, height);
    rect->gradient = fill.gradient();
    return rect;
}

// The key names an entry by these four values and not by its place in the list. Rows that stand
// for the same entries therefore have to be restyled together, which setEntryBuy does through
// sameEntryRows.
PlannerEntryKey keyOf(const PlannerRow& row)
{
    return {.recipe = row.recipeID, .ingredient = row.ingredID, .unit = row.unitID, .title_add = row.title_add};
}

} // namespace

P1_planer::P1_planer(App& app)
    : Scene("P1_planer"), app_(app), options_(plannerSceneOptions(app.scenes().activeSceneName())),
      layout_(layoutFor(app.device().isTablet, app.design(), app.platform().contentArea().width,
                        app.platform().contentArea().scale))
{
}

// The list sizes follow the content scale and the strike's limit follows the design, while the
// literals differ by device. Designated initialisers have to keep the order in which Layout
// declares its members, so a new size goes at the matching place in both lists.
P1_planer::Layout P1_planer::layoutFor(bool isTablet, const DesignTokens& design, float contentWidth,
                                       float contentScale)
{
    const float left = design.screenPadding.left;
    const float right = design.screenPadding.right;
    // With a layoutWidth of 370 the limit is 320; on phones, at 6.5 a character, a text of 50
    // characters would ask for 325 and is held to it.
    const float strikeMaxLength = design.layoutWidth - strikeShortOfLayoutWidth;
    if (isTablet) {
        return {.imageFolder = "imagestablet/", .list = plannerListSizes(true, contentScale), .left = left,
                .right = right, .width = contentWidth, .titleIcon = 120, .titleTextGap = 10,
                .bandBottomPadding = 25, .countBoxPadding = 12, .basketIcon = 40, .rowsBelowCountBox = 30,
                .headerTextTop = 5, .headerTextBottom = 5, .headerTextGap = 5, .closeSquare = 30,
                .closeSquareTop = 3, .closeSquareReach = 5, .closeIcon = 20, .entryIcon = 24, .entryTextGap = 10,
                .strikeHeight = 20, .strikeStart = -3, .strikeStartJitter = 12, .strikeRise = 1,
                .strikeDropJitter = 2, .strikePerCharacter = 6.5f * 1.5f, .strikeMaxLength = strikeMaxLength,
                .blockBelowRows = 10, .blockGap = 30, .blockBasketIcon = 36, .clearingPadding = 20,
                .clearingButtonGap = 15, .clearingBottom = 45, .emptyStateGap = 15};
    }
    return {.imageFolder = "images/", .list = plannerListSizes(false, contentScale), .left = left, .right = right,
            .width = contentWidth, .titleIcon = 80, .titleTextGap = 10, .bandBottomPadding = 15,
            .countBoxPadding = 8, .basketIcon = 40, .rowsBelowCountBox = 20, .headerTextTop = 3,
            .headerTextBottom = 5, .headerTextGap = 5, .closeSquare = 30, .closeSquareTop = 3,
            .closeSquareReach = 5, .closeIcon = 20, .entryIcon = 24, .entryTextGap = 10, .strikeHeight = 20,
            .strikeStart = -3, .strikeStartJitter = 12, .strikeRise = 1, .strikeDropJitter = 2,
            .strikePerCharacter = 6.5f, .strikeMaxLength = strikeMaxLength, .blockBelowRows = 10, .blockGap = 15,
            .blockBasketIcon = 36, .clearingPadding = 12, .clearingButtonGap = 10, .clearingBottom = 24,
            .emptyStateGap = 10};
}

// The navigation state and the rows come from one read of the database, so the positions
// openRecipe looks up belong to the list on show. The rows have to exist before buildPage, which
// chooses the empty or the filled page by them.
void P1_planer::onWillEnter()
{
    app_.navigation().updateNavigation(options_);
    resetPage();
    const PlannerContents contents = readPlannerContents(app_.olvDataBase());
    setPlannerNavigationState(app_.navigationState(), contents.recipes);
    plannerRow_ = buildPlannerRows(contents, layout_.list);
    buildPage();
}

// P2_zutaten, where addIngredient leads, can still be on screen while the way back is animated, so
// the unloading waits for this call and is not done in onWillEnter.
void P1_planer::onDidEnter()
{
    app_.scenes().unloadScene("P2_zutaten");
    app_.scenes().unloadScene("P3_mengeeinheit");
}

void P1_planer::onWillExit()
{
    app_.navigation().updateNavPath(options_);
}

// Nothing of the page is needed again: every entry builds it anew. The scene
// manager keeps a scene on screen loaded, so the unload waits until the exit
// transition is over.
void P1_planer::onDidExit()
{
    app_.scenes().unloadScene(name());
}

// A second entry of the same instance starts from nothing, as a fresh load does:
// a waiting compaction and running fades are dropped.
void P1_planer::resetPage()
{
    // A compaction left waiting would later run against the vectors cleared below, with row
    // indices that no longer exist.
    forgetScheduledWork();
    view().removeAll();
    plannerRow_.clear();
    rowViews_.clear();
    builtRows_.clear();
    rowsLayer_.reset();
    pendingGroup_.reset();
    buttonBlock_.reset();
}

// The parts are laid out from top to bottom because each starts at the y() the one before left
// behind. fillCountLines needs the texts made by layOutCountBox, and buildRowsNearView needs the
// places worked out by placeRows.
void P1_planer::buildPage()
{
    const bool empty = plannerRow_.empty();
    page_ = std::make_unique<PageScroller>(
        view(), app_.loop(), app_.platform().touches(), app_.design(), app_.platform().contentArea(),
        PageScrollerSpec{.background = white,
                         .topArea = DesignTokens::Orange100.color(),
                         .bottomFiller = empty ? white : DesignTokens::Orange40.color()});
    layOutHeaderBand();
    layOutCountBox();
    const float rowsTop = page_->y() + layout_.rowsBelowCountBox;
    // Made for a filled list too and then merely hidden, so showEmptyState can bring it up at this
    // spot when the last row goes. It does not advance the page, so the rows begin at the same
    // rowsTop.
    layOutEmptyState(rowsTop);
    if (empty) {
        // The empty state starts rowsBelowCountBox below y(), so that gap is counted in: a gap of
        // 20 and a height of 300 advance the page by 320.
        page_->advance(emptyState_->height() + layout_.rowsBelowCountBox);
    } else {
        emptyState_->isVisible = false;
        placeRows(rowsTop);
        layOutButtonBlock(page_->y());
    }
    filler_ = page_->finish();
    contentHeight_ = page_->scrollView().contentHeight();
    fillCountLines();
    // The token is tested before the scene is touched, in case a move is reported after the owner
    // is gone. The direct call below builds the first screens, which would otherwise wait for a
    // first move.
    page_->scrollView().setMoveListener([this, alive = owner().token()] {
        if (!alive.expired()) {
            buildRowsNearView();
        }
    });
    buildRowsNearView();
}

TextPtr P1_planer::text(const std::string& content, const std::string& font, float size, Color color,
                        float wrapWidth)
{
    return pageText(app_, content, font, size, color, wrapWidth);
}

// The title and subtitle on the orange band, the planner's icon at its right edge.
void P1_planer::layOutHeaderBand()
{
    const DesignTokens& d = app_.design();
    const float top = d.scrollerLayout.LayoutStart;
    const float contentTop = d.scrollerLayout.ContentStart;
    // On phones, a content width of 400 with side paddings of 15 leaves 400 - 30 - 80 - 10 = 280,
    // so the texts wrap before they reach the icon.
    const float textWidth = layout_.width - layout_.left - layout_.right - layout_.titleIcon - layout_.titleTextGap;
    auto title = text("Einkauf planen", d.myFonts.serifRegular, d.fontSize.screenTitle, white, textWidth);
    auto subtitle = text("Alle gemerkten Rezepte und die Zutaten im Überblick", d.myFonts.sansItalic,
                         d.fontSize.baseFont, white, textWidth);
    auto icon = std::make_shared<Image>(layout_.imageFolder + "icon_titel_planer2.png", layout_.titleIcon,
                                        layout_.titleIcon);
    title->x = layout_.left;
    title->y = contentTop;
    subtitle->x = layout_.left;
    subtitle->y = title->y + title->height();
    icon->x = layout_.width - layout_.right - layout_.titleIcon;
    icon->y = contentTop;
    // Whichever reaches lower, texts or icon, sets the bottom: with contentTop at 100, texts
    // ending at 170 and a phone icon ending at 180, the band ends at 195.
    const float bottom = std::max(subtitle->y + subtitle->height(), icon->y + icon->height()) +
                         layout_.bandBottomPadding;
    // The band can be sized only now that the texts are measured; it goes in ahead of them so that
    // it lies behind.
    auto band = page_->content().insert(filledRect(layout_.width, bottom - top, DesignTokens::Orange100.color()));
    band->y = top;
    page_->content().insert(title);
    page_->content().insert(subtitle);
    page_->content().insert(icon);
    page_->advance(bottom - page_->y());
}

// Two lines of counts; at the right end a square as high as the box with the
// basket, which opens the shopping list.
void P1_planer::layOutCountBox()
{
    const DesignTokens& d = app_.design();
    auto box = std::make_shared<Group>();
    // A blank gives each line its height before the counts are known. The box height is fixed from
    // that, for instance 2 * 8 + 20 + 20 = 56 on phones, and fillCountLines later swaps the texts
    // without laying the box out again.
    countLine1_ = text(" ", d.myFonts.sansBold, d.fontSize.baseFont, white);
    countLine2_ = text(" ", d.myFonts.sansRegular, d.fontSize.baseFont, white);
    const float height = 2 * layout_.countBoxPadding + countLine1_->height() + countLine2_->height();
    box->insert(filledRect(layout_.width, height, DesignTokens::Orange100dark10.color()));
    countLine1_->x = layout_.left;
    countLine1_->y = layout_.countBoxPadding;
    countLine2_->x = layout_.left;
    countLine2_->y = countLine1_->y + countLine1_->height();
    box->insert(countLine1_);
    box->insert(countLine2_);

    auto basket = box->insert(std::make_shared<Group>());
    basket->x = layout_.width - d.screenPadding.right2 - height;
    auto highlight = basket->insert(filledRect(height, height, DesignTokens::Orange100dark20.color()));
    highlight->alpha = 0;
    auto icon = basket->insert(std::make_shared<Image>("images/icon_bu_einkaufsliste.png", layout_.basketIcon,
                                                       layout_.basketIcon));
    icon->x = (height - layout_.basketIcon) / 2;
    icon->y = (height - layout_.basketIcon) / 2;
    pressable(basket, highlight, pressedAlpha, pressFadeMs, [this] { goShopping(); });
    page_->place(box, height);
}

void P1_planer::fillCountLines()
{
    const PlannerCountLines lines = plannerCountLines(plannerRow_);
    countLine1_->setText(lines.line1);
    countLine2_->setText(lines.line2);
}

void P1_planer::layOutEmptyState(float top)
{
    const DesignTokens& d = app_.design();
    emptyState_ = page_->content().insert(std::make_shared<Group>());
    emptyState_->y = top;
    const float width = d.layoutWidth;
    auto heading = emptyState_->insert(text(emptyStateTitle, d.myFonts.sansBold, d.fontSize.baseFont, black, width));
    heading->x = layout_.left;
    auto paragraph =
        emptyState_->insert(text(emptyStateText, d.myFonts.sansRegular, d.fontSize.baseFont, black, width));
    paragraph->x = layout_.left;
    paragraph->y = heading->height() + layout_.emptyStateGap;
    auto add = button(addIngredientLabel, width, d.buttonHeight.bigButton, DesignTokens::buttonGreen80gradient,
                      [this] { addIngredient(); });
    add->x = layout_.left;
    // The button stands two gaps off: on phones, under a paragraph that starts at 30 and is 100
    // high, it comes to 30 + 100 + 20 = 150.
    add->y = paragraph->y + paragraph->height() + 2 * layout_.emptyStateGap;
    emptyState_->insert(add);
}

// Each row at its place, groups a gap apart (with the group bottom on tablets).
// A header that grew to fit its texts gives up its grown height when it goes, so
// the rows below close the gap exactly. Only the places are worked out here: a
// header's texts are measured, not laid out, and the rows are built as they come
// near the view, so a long list opens at the cost of its first screens.
void P1_planer::placeRows(float top)
{
    const PlannerListSizes& sizes = layout_.list;
    // buildHeader takes its fonts, sizes and wrap width from the same call and uppercases the
    // title in the same way. If the two differed, the band reserved here would not fit the texts
    // built later.
    const HeaderTexts texts = headerTexts();
    const auto& engine = app_.platform().textEngine();
    TextHeights titles(engine, texts.title, texts.width);
    TextHeights subtitles(engine, texts.subtitle, texts.width);
    Platform& platform = app_.platform();
    const auto draw = [&platform] { return static_cast<float>(platform.uniformRandom()); };
    // The layer stays at its origin, so a row's y is also its place in the page content and
    // nearView can set it against the scroll offset.
    rowsLayer_ = page_->content().insert(std::make_shared<Group>());
    rowViews_.reserve(plannerRow_.size());
    float y = top;
    for (std::size_t i = 0; i < plannerRow_.size(); ++i) {
        PlannerRow& row = plannerRow_[i];
        RowView view;
        if (row.isHeader()) {
            view.band = headerBand(titles.of(transformStringToUppercase(row.title)), subtitles.of(row.title2));
            // The first group starts right at `top`; later headers are set off from the group
            // before them.
            if (i > 0) {
                y += sizes.groupBottom + sizes.groupGap;
            }
            // Comes to the growth alone: a band of 70 with a headerHeight of 50 adds 20, and a
            // band of exactly 50 adds 0.
            row.itemHeight += view.band + sizes.divider - sizes.divider - sizes.headerHeight;
        } else {
            view.band = sizes.entryHeight;
            // Drawn here and kept in the view, so the strike's place does not depend on when the
            // row gets built. Headers have no strike and draw nothing.
            view.strikeDrop = draw();
            view.strikeShift = draw();
        }
        view.y = y;
        // With a divider of 1, a header at 100 with a band of 50 puts the next row at 151.
        y += view.band + sizes.divider;
        rowViews_.push_back(view);
    }
    page_->advance(y - page_->y());
}

P1_planer::HeaderTexts P1_planer::headerTexts() const
{
    const DesignTokens& d = app_.design();
    return HeaderTexts{.title = {d.myFonts.sansBold, d.fontSize.listTitle1},
                       .subtitle = {d.myFonts.sansRegular, d.fontSize.listTitle2},
                       .width = layout_.width - layout_.left - layout_.right - layout_.closeSquare -
                                layout_.headerTextGap};
}

// At least the header height; more when the title and the subtitle under it need it.
float P1_planer::headerBand(float titleHeight, float subtitleHeight) const
{
    // With the phone margins of 3 and 5, a title of 20 and a subtitle of 18 need 46, so a
    // headerHeight of 50 stands; a title wrapped to 40 needs 66 and the band grows to that.
    const float subtitleTop = layout_.headerTextTop + titleHeight;
    return std::max(layout_.list.headerHeight, subtitleTop + subtitleHeight + layout_.headerTextBottom);
}

// The visible part of the content with one view height above and below it, and
// `reachAbove` more above.
P1_planer::Span P1_planer::nearView(float reachAbove) const
{
    const ScrollView& scroller = page_->scrollView();
    const float top = -scroller.contentOffset();
    const float height = scroller.viewHeight();
    // The content offset falls below zero as the page scrolls down. At an offset of -1000 with a
    // view 800 high, the span runs from 200 to 2600; a reachAbove of 300 moves its start to -100.
    return Span{.from = top - height - reachAbove, .to = top + 2 * height};
}

// Whether the row, standing at `y`, reaches into the span.
bool P1_planer::reaches(const RowView& view, float y, Span span) const
{
    // Touching counts as reaching: with a band of 44 and a divider of 1, a row at 155 ends at 200
    // and lies in a span that starts at 200, while one at 154 does not.
    return y <= span.to && y + view.band + layout_.list.divider >= span.from;
}

void P1_planer::buildRowsNearView()
{
    const Span span = nearView(0);
    for (std::size_t i = 0; i < rowViews_.size(); ++i) {
        const RowView& view = rowViews_[i];
        // A removed row must not end the walk, since its y may still be an old place further down
        // than rows that have moved up since.
        if (!plannerRow_[i].isRemoved() && view.y > span.to) {
            break; // the rows still on the page stand in order
        }
        if (!view.group && reaches(view, view.y, span)) {
            buildRow(i);
        }
    }
}

// Builds the row where it stands and puts it among the built rows in row order;
// a row that is gone or going is not built.
void P1_planer::buildRow(std::size_t i)
{
    RowView& view = rowViews_[i];
    // `faded` covers rows already marked but still waiting for their compaction.
    if (view.group || view.faded || plannerRow_[i].isRemoved()) {
        return;
    }
    if (plannerRow_[i].isHeader()) {
        buildHeader(i);
    } else {
        buildEntry(i);
    }
    view.group->y = view.y;
    // builtRows_ is kept sorted and matches the children of rowsLayer_ one for one, so both have
    // to change together. With rows 0, 1 and 4 built, row 3 goes in at position 2 of each.
    const auto at = std::lower_bound(builtRows_.begin(), builtRows_.end(), i);
    rowsLayer_->insertAt(static_cast<std::size_t>(at - builtRows_.begin()), view.group);
    builtRows_.insert(at, i);
}

void P1_planer::buildHeader(std::size_t i)
{
    const HeaderTexts texts = headerTexts();
    const PlannerRow& row = plannerRow_[i];
    RowView& view = rowViews_[i];
    auto title = text(transformStringToUppercase(row.title), texts.title.font, texts.title.size,
                      DesignTokens::Orange100dark20.color(), texts.width);
    auto subtitle = text(row.title2, texts.subtitle.font, texts.subtitle.size, black, texts.width);
    title->x = layout_.left;
    title->y = layout_.headerTextTop;
    subtitle->x = layout_.left;
    subtitle->y = title->y + title->height();
    // The height reserved by placeRows is used as it is. The divider sits directly below it, which
    // is why placeRows adds the divider on top of the band.
    const float height = view.band;

    auto group = std::make_shared<Group>();
    group->insert(filledRect(layout_.width, height, DesignTokens::Orange20.color()));
    auto highlight = group->insert(filledRect(layout_.width, height, DesignTokens::Orange100.color()));
    highlight->alpha = 0;
    group->insert(title);
    group->insert(subtitle);
    auto divider = group->insert(filledRect(layout_.width, layout_.list.divider, DesignTokens::Orange40.color()));
    divider->y = height;

    const CloseSquare close = closeSquare(layout_.closeSquare, layout_.closeIcon,
                                          DesignTokens::Orange100dark10.color(), DesignTokens::Orange100dark20.color());
    group->insert(close.group);
    // The square reaches a little into the right margin: with a width of 400 and a padding of 15
    // it starts at 360 and ends at 390, 5 past the margin line at 385.
    close.group->x = layout_.width - layout_.right - layout_.closeSquare + layout_.closeSquareReach;
    close.group->y = layout_.closeSquareTop;
    // Copied out so that the handlers hold the id itself and do not depend on the reference to the
    // row.
    const std::int64_t recipeID = row.recipeID;
    pressable(close.group, close.highlight, pressedAlpha, pressFadeMs, [this, recipeID] { removeGroup(recipeID); },
              [icon = close.icon](bool pressed) {
                  icon->tint = pressed ? white : DesignTokens::Orange100dark20.color();
              });
    // A header with recipe id 0 opens nothing when pressed, but its close square still removes the
    // group.
    if (recipeID != 0) {
        pressable(group, highlight, headerPressAlpha, headerPressMs, [this, recipeID] { openRecipe(recipeID); });
    }
    view.group = group;
}

void P1_planer::buildEntry(std::size_t i)
{
    const DesignTokens& d = app_.design();
    const PlannerRow& row = plannerRow_[i];
    RowView& view = rowViews_[i];
    const float height = view.band;
    auto group = std::make_shared<Group>();
    auto highlight = group->insert(filledRect(layout_.width, height, DesignTokens::Orange20.color()));
    highlight->alpha = 0;
    const std::string& font = isFreeTextIngredient(row.ingredID) ? d.myFonts.sansItalic : d.myFonts.sansRegular;
    const float iconX = layout_.width - layout_.right - layout_.entryIcon;
    // One line up to the icon; a longer entry ends in "...".
    auto line = group->insert(text(row.title, font, d.fontSize.baseFont, black, iconX - layout_.entryTextGap - layout_.left));
    // The limit comes before the centring, so that the height read below is that of the shortened
    // text: a line of 20 in a band of 44 stands at 12.
    line->setMaxLines(1);
    line->x = layout_.left;
    line->y = (height - line->height()) / 2;
    auto icon = group->insert(
        std::make_shared<Image>("images/icon_list_planer.png", layout_.entryIcon, layout_.entryIcon));
    icon->x = iconX;
    icon->y = (height - layout_.entryIcon) / 2;

    // The hand-drawn strike: its place varies a little from row to row.
    const float length = std::min(static_cast<float>(row.numchar) * layout_.strikePerCharacter,
                                  layout_.strikeMaxLength);
    // 20 characters give a strike of 130 on phones and 195 on tablets, where each counts 9.75. The
    // lower bound keeps a negative count from making a negative width.
    auto strike = group->insert(
        std::make_shared<Image>("images/planer_strich1.png", std::max(length, 0.0f), layout_.strikeHeight));
    strike->tint = DesignTokens::Orange100dark20.color();
    strike->alpha = strikeAlpha;
    // With the anchor in the middle, y is the strike's centre: in a band of 44, a strikeDrop of
    // 0.5 gives 22 - 1 + 1 = 22. A strikeShift of 0.5 puts x at left - 3 + 6.
    strike->anchorY = 0.5f;
    strike->y = height / 2 - layout_.strikeRise + view.strikeDrop * layout_.strikeDropJitter;
    strike->x = layout_.left + layout_.strikeStart + view.strikeShift * layout_.strikeStartJitter;
    // A `buy` of 0 means struck. Unstruck entries get the image too, so a tap only has to switch
    // its visibility.
    strike->isVisible = row.buy == 0;

    auto divider = group->insert(filledRect(layout_.width, layout_.list.divider, DesignTokens::Grey40.color()));
    divider->y = height;
    // The handler keeps the index, so plannerRow_ and rowViews_ must not be reordered or shortened
    // while the page stands.
    pressable(group, highlight, pressedAlpha, pressFadeMs, [this, i] { tapEntry(i); });
    view.group = group;
    view.strike = strike;
}

GroupPtr P1_planer::button(const std::string& label, float width, float height, const ButtonGradient& fill,
                           std::function<void()> action)
{
    const DesignTokens& d = app_.design();
    auto group = std::make_shared<Group>();
    group->insert(gradientRect(width, height, fill));
    auto caption = group->insert(std::make_shared<Text>(app_.platform().textEngine(), label,
                                                        TextStyle{d.myFonts.sansBold, d.fontSize.bigButtonText},
                                                        width, TextAlign::center));
    caption->color = white;
    caption->y = (height - caption->height()) / 2;
    // The group serves as its own highlight, so a press takes the whole button from 0.8 to 1.
    group->alpha = restingButtonAlpha;
    pressable(group, group, pressedAlpha, pressFadeMs, std::move(action));
    return group;
}

// The hand-over pattern with a pressed look: `highlight` fades to `pressedAlpha`
// while the control holds the touch and back to its resting alpha when it lets go.
void P1_planer::pressable(const GroupPtr& control, const DisplayObjectPtr& highlight, float pressedAlpha,
                          double pressMs, std::function<void()> action, std::function<void(bool pressed)> look)
{
    std::function<void(PressPhase)> restyle;
    if (look) {
        // Phases other than `pressed` count as let go. Without a `look` restyle stays empty and
        // the press shows in the alpha alone.
        restyle = [look = std::move(look)](PressPhase phase) { look(phase == PressPhase::pressed); };
    }
    // restAlpha is the highlight's alpha at this moment, so callers have to set it beforehand.
    // pressMs times the way in only, and the way back takes pressFadeMs for every control: a
    // header lights up in 100 ms and dims in 200.
    fadingPressTouch(control, highlight, app_.platform().touches(), app_.loop(), owner(),
                     FadingPress{.handOverDistance = handOverDistance,
                                 .pressedAlpha = pressedAlpha,
                                 .restAlpha = highlight->alpha,
                                 .fadeMs = pressMs,
                                 .fadeBackMs = pressFadeMs,
                                 .restyle = std::move(restyle)},
                     std::move(action));
}

// "Weitere Zutat hinzufügen", then "EINKAUFEN" with the basket, then on orange the
// two clearings. A short list finds the block pinned to the bottom of the first screen.
void P1_planer::layOutButtonBlock(float rowsBottom)
{
    const DesignTokens& d = app_.design();
    const float big = d.buttonHeight.bigButton;
    buttonBlock_ = page_->content().insert(std::make_shared<Group>());

    auto add = buttonBlock_->insert(button(addIngredientLabel, d.layoutWidth, big,
                                           DesignTokens::buttonGreen80gradient, [this] { addIngredient(); }));
    add->x = layout_.left;

    auto shop = buttonBlock_->insert(
        button("EINKAUFEN", layout_.width, big, DesignTokens::buttonOrange80gradient, [this] { goShopping(); }));
    shop->y = big + layout_.blockGap;
    auto basket = shop->insert(std::make_shared<Image>("images/icon_bu_einkaufsliste.png", layout_.blockBasketIcon,
                                                       layout_.blockBasketIcon));
    basket->x = layout_.width - layout_.right - layout_.blockBasketIcon;
    basket->y = (big - layout_.blockBasketIcon) / 2;

    const float clearingTop = shop->y + big + layout_.blockGap;
    // Starts with a height of 1 because the block's height is known only after the buttons are
    // placed. It goes in this early so that it lies behind the heading and the buttons, and
    // setSize stretches it at the end.
    auto area = buttonBlock_->insert(filledRect(layout_.width, 1, DesignTokens::Orange40.color()));
    area->y = clearingTop;
    auto heading = buttonBlock_->insert(
        text("ZUTATEN LÖSCHEN", d.myFonts.sansBold, d.fontSize.baseFont, DesignTokens::Orange100dark20.color()));
    heading->x = layout_.left;
    heading->y = clearingTop + layout_.clearingPadding;
    const float small = d.buttonHeight.smallButton;
    // With a layoutWidth of 370 and the phone gap of 10, each button is 180 wide and the second
    // starts 190 to the right of the first.
    const float halfWidth = (d.layoutWidth - layout_.clearingButtonGap) / 2;
    auto all = buttonBlock_->insert(
        button("alle", halfWidth, small, DesignTokens::buttonOrange80gradient, [this] { clearAllEntries(); }));
    all->x = layout_.left;
    all->y = heading->y + heading->height() + layout_.clearingButtonGap;
    auto marked = buttonBlock_->insert(button("nur markierte", halfWidth, small, DesignTokens::buttonOrange80gradient,
                                              [this] { clearMarkedEntries(); }));
    marked->x = layout_.left + halfWidth + layout_.clearingButtonGap;
    marked->y = all->y;
    blockHeight_ = all->y + small + layout_.clearingBottom;
    area->setSize(layout_.width, blockHeight_ - clearingTop);

    // LayoutStart 100, a visible height of 700 and a block of 300 put the pin at 500. Rows ending
    // at 350 ask for 360, so the block stays at 500; rows ending at 900 put it at 910.
    blockPinnedY_ = d.scrollerLayout.LayoutStart + d.visibleScreenHeight - blockHeight_;
    blockY_ = std::max(rowsBottom + layout_.blockBelowRows, blockPinnedY_);
    buttonBlock_->y = blockY_;
    page_->advance(blockY_ + blockHeight_ - page_->y());
}

void P1_planer::addIngredient()
{
    app_.scenes().switchToScene("P2_zutaten", SceneTransition::slideForward,
                                app_.navigationState().SceneTransitionTime);
}

void P1_planer::goShopping()
{
    app_.scenes().switchToScene("P4_einkauf", SceneTransition::slideForward,
                                app_.navigationState().SceneTransitionTime);
}

void P1_planer::openRecipe(std::int64_t recipeID)
{
    NavigationState& state = app_.navigationState();
    // Set before the switch, so that the state is in place when the next scene starts.
    state.recipeOnPlannerID = recipeID;
    state.recipeOnPlannerLastViewedID = recipeID;
    // A position of 0 leaves the last viewed index as it was.
    if (const int position = positionInRecipeOnPlannerList(state, recipeID)) {
        state.recipeOnPlannerLastViewedIndex = position;
    }
    app_.scenes().switchToScene("P6_planerrezept", SceneTransition::slideForward, state.SceneTransitionTime);
}

void P1_planer::tapEntry(std::size_t i)
{
    // A row that is going ignores the tap, so no write is tried for an entry already deleted. at()
    // throws if the index is out of range.
    if (!plannerRow_.at(i).isStanding()) {
        return;
    }
    if (plannerRow_[i].buy == 1) {
        strikeEntry(i);
    } else {
        unstrikeEntry(i);
    }
}

void P1_planer::strikeEntry(std::size_t i) { setEntryBuy(i, 0); }

void P1_planer::unstrikeEntry(std::size_t i) { setEntryBuy(i, 1); }

// Every standing row of the group that stands for the same entries changes with
// the database; nothing moves and the counts stay. A failed write leaves the file
// as it was, and the rows show that again.
void P1_planer::setEntryBuy(std::size_t i, int buy)
{
    // The rows change before the write, so the tap shows at once. Taking it back sets the opposite
    // value on the same rows, which relies on their having shared one state before: a failed
    // strike goes from 0 back to 1.
    const std::vector<std::size_t> same = sameEntryRows(plannerRow_, i);
    showRowsBuy(same, buy);
    if (!setPlannerEntryBuy(app_.olvDataBase(), keyOf(plannerRow_[i]), buy)) {
        showRowsBuy(same, buy == 0 ? 1 : 0);
        app_.sayChangeNotStored();
    }
}

void P1_planer::showRowsBuy(const std::vector<std::size_t>& rows, int buy)
{
    setRowsBuy(plannerRow_, rows, buy);
    for (const std::size_t j : rows) {
        // Null for a row not yet built; its data has been changed above, and buildEntry reads the
        // strike's visibility from there.
        if (const ImagePtr& strike = rowViews_[j].strike) {
            strike->isVisible = buy == 0;
        }
    }
}

// A failed write leaves the file and the rows as they were.
void P1_planer::removeGroup(std::int64_t recipeID)
{
    if (!removePlannerGroup(app_.olvDataBase(), recipeID)) {
        app_.sayChangeNotStored();
        return;
    }
    if (recipeID > 0) {
        dropFromRecipeOnPlannerList(app_.navigationState(), recipeID);
    }
    // Set before compactPlannerRows, which hands it to compactRows. There is no delay here, so the
    // 200 ms slide runs alongside the 200 ms fade, whereas the clearings wait for theirs.
    pendingGroup_ = recipeID;
    fadeRows(markGroupForRemoval(plannerRow_, recipeID), 0, groupFadeMs);
    compactPlannerRows();
}

void P1_planer::clearAllEntries()
{
    Alerts* alerts = app_.platform().alerts();
    // Without alerts the question cannot be asked, so nothing is deleted.
    if (alerts == nullptr) {
        return;
    }
    alerts->show(AlertRequest{
        .title = "Planerliste löschen",
        .message = "Sollen tatsächlich alle Zutaten und Rezepte von der Planerliste entfernt werden?",
        .buttons = {"Abbrechen", "OK"},
        .onComplete =
            [this, alive = owner().token()](int button) {
                // Buttons count from 1, so 2 is "OK" and any other answer leaves the list alone.
                // The token is tested first because `this` may be used only while the owner lives.
                if (alive.expired() || button != 2) {
                    return;
                }
                if (!clearPlanner(app_.olvDataBase())) {
                    app_.sayChangeNotStored();
                    return;
                }
                fadeRows(markAllForClearing(plannerRow_), 0, clearAllFadeMs);
                app_.loop().after(compactionDelayMs, [this] { compactPlannerRows(); }, owner());
            },
    });
}

void P1_planer::clearMarkedEntries()
{
    if (!clearStruckPlannerEntries(app_.olvDataBase())) {
        app_.sayChangeNotStored();
        return;
    }
    // The struck rows fade to 0.3 and not to nothing, so they stay faintly visible until they are
    // hidden at the end.
    fadeRows(markStruckForClearing(plannerRow_), clearMarkedAlpha, clearMarkedFadeMs);
    app_.loop().after(compactionDelayMs, [this] { compactPlannerRows(); }, owner());
}

// The rows stop taking touches at once, fade, and are hidden once faded; a row
// not yet built stays unbuilt.
void P1_planer::fadeRows(const std::vector<std::size_t>& indices, float alpha, double timeMs)
{
    for (const std::size_t i : indices) {
        RowView& view = rowViews_[i];
        // Set for unbuilt rows too: before the compaction runs, scrolling could bring one near the
        // view, and buildRow would otherwise create a row whose entry is already deleted.
        view.faded = true;
        if (view.group) {
            fadeAndHide(app_.loop(), view.group, alpha, timeMs, owner());
        }
    }
}

// Rows slide to where they stand once the removed rows are gone: each target is
// absolute, so slides that overlap still end in place. A row not yet built that
// the slide brings near the view (or near where the view scrolls back to) is built
// at its old place first, so it slides in with the others. The block follows up
// to its pin, the filler stays under the block, and the page shortens without
// moving before it scrolls back to its new end.
void P1_planer::compactPlannerRows()
{
    EventLoop& loop = app_.loop();
    const Compaction compaction = compactRows(plannerRow_, pendingGroup_);
    // The page may scroll back by as much as it loses, which brings rows above the view into
    // sight, so the span reaches that much further up.
    const Span span = nearView(compaction.shift);
    for (const RowShift& move : compaction.moved) {
        const RowView& view = rowViews_[move.row];
        // Tested at the target but built at the old place, because buildRow reads view.y, which is
        // lowered only in the next loop. With a span ending at 2600 and a shift of 200, a row at
        // 2700 is tested at 2500, built at 2700 and then slides.
        if (!view.group && reaches(view, view.y - move.shift, span)) {
            buildRow(move.row);
        }
    }
    for (const RowShift& move : compaction.moved) {
        RowView& view = rowViews_[move.row];
        // view.y holds the target and not the place on screen, so a compaction during a running
        // slide still subtracts from the right value: 900 less 200 and then less 100 is 600. An
        // unbuilt row simply takes the new place.
        view.y -= move.shift;
        if (view.group) {
            loop.tween(view.group, {.timeMs = slideMs, .y = view.y}, owner());
        }
    }
    if (compaction.shift > 0 && buttonBlock_) {
        // With the pin at 500, a block at 910 goes to 710 after a shift of 200, and to 500 after
        // one of 600. Like view.y, blockY_ is a target and can run ahead of the block on screen.
        blockY_ = std::max(blockY_ - compaction.shift, blockPinnedY_);
        loop.tween(buttonBlock_, {.timeMs = slideMs, .y = blockY_}, owner());
        loop.tween(filler_, {.timeMs = fillerSlideMs, .y = blockY_ + blockHeight_}, owner());
        // A content area 800 high sets the lower limit at 1600. The returned height is kept as the
        // starting point for the next compaction.
        contentHeight_ = shortenPage(page_->scrollView(), contentHeight_, compaction.shift,
                                     shortestPageInScreens * app_.platform().contentArea().height, scrollBackMs);
    }
    // Counted after compactRows has dealt with the rows that go.
    fillCountLines();
    if (!hasRowsLeft(plannerRow_)) {
        showEmptyState();
    }
}

// buildPage has already made emptyState_ at the top of the rows, so it only needs showing. The
// filler turns white as on a page that opens empty, since a filled list gives it orange. The rows
// come back only with a new entry, which builds the page again.
void P1_planer::showEmptyState()
{
    if (buttonBlock_) {
        buttonBlock_->isVisible = false;
    }
    emptyState_->isVisible = true;
    filler_->fill = white;
}

} // namespace olv
