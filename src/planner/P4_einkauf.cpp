/*
 * Builds the shopping page from the database on each entry and turns taps into tick-offs that are
 * written back. Entering reads categories and rows into shoppingEntry_, lays the page out from top
 * to bottom and gives each entry a place in entryViews_, which runs parallel to it by index. Row
 * groups are built later, as scrolling or closing up brings them near the view. A tick changes the
 * entries in memory, then the database, then fades the rows, queues a compaction and refreshes the
 * counts. The press handlers keep an entry's index, so both vectors must keep their order and size
 * while a page stands.
 */
#include "planner/P4_einkauf.h"

#include "planner/planner_page_parts.h"
#include "planner/shopping_count_lines.h"
#include "planner/shopping_edits.h"
#include "planner/shopping_entry_edits.h"
#include "planner/shopping_merge.h"
#include "planner/shopping_queries.h"
#include "planner/shopping_sort_order.h"
#include "shell/app.h"
#include "shell/touch/fading_press.h"
#include "shell/text/uppercase.h"

#include <algorithm>

namespace olv {
namespace {

// One set of options serves both ends of a visit: onWillEnter hands it to the navigation, and
// onWillExit hands the same set to the navigation path.
SceneOptions shoppingSceneOptions(std::string sceneName)
{
    return SceneOptions{
        .NavTitle = "Einkaufen",
        .BackButtonTarget = "",
        .BackButtonisVisible = true,
        .BackButtonTitle = "",
        .OptionButtonTarget = "",
        .OptionButtonTitle = "",
        .ChapterNr = "7",
        .PutintoNavPath = true,
        .SwipeList = SwipeListSource::none,
        .SceneName = std::move(sceneName),
    };
}

constexpr float handOverDistance = 10;
constexpr double pressFadeMs = 200;
constexpr double itemPressMs = 100;
// The row fades last 150 or 200 ms, just under the 210 ms of compactionDelayMs, so a ticked row
// has gone before the rows below start to slide. A fade longer than that delay would have rows
// sliding over one that can still be seen.
constexpr double itemFadeMs = 200;
constexpr double headerFadeMs = 200;
constexpr double categoryItemFadeMs = 150;
constexpr double sortButtonFadeMs = 200;
constexpr double slideMs = 200;
constexpr double scrollBackMs = 300;
constexpr float doneIconAlpha = 0.8f;
constexpr float tickAlpha = 0.8f;
constexpr float countLineLeading = 1.2f;   // a count line's height, in font sizes
constexpr float shortestPageInScreens = 2; // a list that closes up leaves the page no shorter

} // namespace

// Options and layout are worked out once, from the active scene name, device class and content
// scale at construction. The scene stays loaded between visits, so a later change to any of these
// does not reach them.
P4_einkauf::P4_einkauf(App& app)
    : Scene("P4_einkauf"), app_(app), options_(shoppingSceneOptions(app.scenes().activeSceneName())),
      layout_(layoutFor(app.device().isTablet, app.design(), app.platform().contentArea().scale))
{
}

// Tablet and phone differ in the image folder, the list sizes, the title icon (120 against 80) and
// the drop of the item text (6 against 2); the other values are the same in both branches, so a
// change to one of them usually belongs in both.
P4_einkauf::Layout P4_einkauf::layoutFor(bool isTablet, const DesignTokens& design, float contentScale)
{
    const float countLineHeight = design.fontSize.baseFont * countLineLeading;
    if (isTablet) {
        return {.imageFolder = "imagestablet/", .list = shoppingListSizes(true, contentScale), .titleIcon = 120,
                .bandBottomPadding = 40, .countBoxTopPadding = 8, .countLineGap = 4, .countBoxBottomPadding = 6,
                .countLineHeight = countLineHeight, .countBoxRise = 8, .countTextSpace = 40, .countTextGap = 10,
                .sortIcon = 40, .listBelowCountBox = 20, .doneIcon = 160, .closeSquare = 30, .closeIcon = 20,
                .rowTextSpace = 40, .itemTextLeft = 5, .itemTextDrop = 6, .tickIcon = 20, .tickInset = 5,
                .spaceAfterList = 60};
    }
    return {.imageFolder = "images/", .list = shoppingListSizes(false, contentScale), .titleIcon = 80,
            .bandBottomPadding = 40, .countBoxTopPadding = 8, .countLineGap = 4, .countBoxBottomPadding = 6,
            .countLineHeight = countLineHeight, .countBoxRise = 8, .countTextSpace = 40, .countTextGap = 10,
            .sortIcon = 40, .listBelowCountBox = 20, .doneIcon = 160, .closeSquare = 30, .closeIcon = 20,
            .rowTextSpace = 40, .itemTextLeft = 5, .itemTextDrop = 2, .tickIcon = 20, .tickInset = 5,
            .spaceAfterList = 60};
}

// The order of steps matters: the sort order is derived before its id selects the categories and
// rows, and the rows are merged before entries are made from them, so one entry can stand for
// several stored rows. The earlier page is dropped first, because buildPage expects empty views.
void P4_einkauf::onWillEnter()
{
    app_.navigation().updateNavigation(options_);
    resetPage();
    NavigationState::SortShoppingList& sort = app_.navigationState().sortShoppingList;
    deriveShoppingSortOrder(sort);
    const Database& db = app_.olvDataBase();
    const std::vector<ShoppingCategory> categories = readShoppingCategories(db, sort.id);
    std::vector<ShoppingRow> rows = readShoppingListRows(db, sort.id);
    mergeShoppingRows(rows);
    shoppingEntry_ = buildShoppingEntries(categories, rows, layout_.list);
    buildPage();
}

void P4_einkauf::onWillExit()
{
    app_.navigation().updateNavPath(options_);
    // A compaction still waiting when the scene is left would otherwise run on a page that is no
    // longer shown. Nothing is lost, since the next entry reads the list anew.
    compactions_.reset();
}

// The scene stays loaded, so every entry drops the earlier build with its fades
// and waiting compactions before it builds the page from the top.
void P4_einkauf::resetPage()
{
    forgetScheduledWork();
    compactions_.reset();
    view().removeAll();
    shoppingEntry_.clear();
    entryViews_.clear();
    builtEntries_.reset();
    page_.reset();
}

// Works downwards along the page's cursor: title band, count box, then the list or the room for
// the done icon. The count lines, the sort button and the done icon must exist before
// fillCountLines sets them, and the scroll view's height is read after finish().
void P4_einkauf::buildPage()
{
    const Color page = DesignTokens::Orange20.color();
    page_ = std::make_unique<PageScroller>(
        view(), app_.loop(), app_.platform().touches(), app_.design(), app_.platform().contentArea(),
        PageScrollerSpec{.background = page, .topArea = DesignTokens::Orange100.color(), .bottomFiller = page});
    const float bandBottom =
        layOutTitleBand(*page_, app_,
                        TitleBandSpec{.title = "Den Einkauf erledigen",
                                      .subtitle = "Alle benötigten Zutaten,\ngeordnet für den Einkauf",
                                      .icon = layout_.imageFolder + "icon_titel_einkauf.png",
                                      .iconSize = layout_.titleIcon,
                                      .bottomPadding = layout_.bandBottomPadding});
    layOutCountBox(bandBottom);
    const float top = page_->y() + layout_.listBelowCountBox;
    // The icon is laid out even when there are entries, and shares its top with the list. It
    // starts hidden, and fillCountLines shows it as soon as the counts ask for it, without a new
    // layout.
    layOutDoneIcon(top);
    if (shoppingEntry_.empty()) {
        // With no entries the page still needs room for the icon: 20 above it, 160 for the icon
        // and 60 below move the cursor on by 240.
        page_->advance(layout_.listBelowCountBox + layout_.doneIcon + layout_.spaceAfterList);
    } else {
        placeEntries(top);
    }
    page_->finish();
    contentHeight_ = page_->scrollView().contentHeight();
    fillCountLines(true);
    // The listener holds a bare this, so it also carries a token of the scene's owner and does
    // nothing once that has expired.
    page_->scrollView().setMoveListener([this, alive = owner().token()] {
        if (!alive.expired()) {
            buildEntriesNearView();
        }
    });
    // The move listener has not fired yet, so the first visible entries are built by this call.
    buildEntriesNearView();
}

// Two count lines on dark orange, reaching up into the band; at the right end the
// sort button, a square as high as the box.
void P4_einkauf::layOutCountBox(float bandBottom)
{
    const DesignTokens& d = app_.design();
    const float width = app_.platform().contentArea().width - d.screenPadding.left2 - d.screenPadding.right2;
    const float lineHeight = layout_.countLineHeight;
    const float height = layout_.countBoxTopPadding + lineHeight + layout_.countLineGap + lineHeight +
                         layout_.countBoxBottomPadding;
    auto box = page_->content().insert(std::make_shared<Group>());
    box->x = d.screenPadding.left2;
    box->insert(filledRect(width, height, DesignTokens::Orange100dark20.color()));
    const float textX = d.screenPadding.left - d.screenPadding.left2;
    // Where the box is too narrow for the lines beside the sort button, they end before it.
    const float textWidth = std::min(d.layoutWidth - layout_.countTextSpace, width - height - layout_.countTextGap - textX);
    // Both lines start with a single space, which gives them a height to be centred by;
    // fillCountLines sets the real text later without placing them again. Limiting them to one
    // line keeps a long text from growing out of the box.
    countLine1_ = box->insert(pageText(app_, " ", d.myFonts.sansBold, d.fontSize.baseFont, white, textWidth));
    countLine2_ = box->insert(pageText(app_, " ", d.myFonts.sansRegular, d.fontSize.baseFont, white, textWidth));
    countLine1_->setMaxLines(1);
    countLine2_->setMaxLines(1);
    countLine1_->x = textX;
    countLine1_->y = layout_.countBoxTopPadding + (lineHeight - countLine1_->height()) / 2;
    countLine2_->x = textX;
    countLine2_->y = countLine1_->y + lineHeight + layout_.countLineGap;

    sortButton_ = box->insert(std::make_shared<Group>());
    sortButton_->x = width - height;
    auto highlight = sortButton_->insert(filledRect(height, height, DesignTokens::Orange100dark10.color()));
    highlight->alpha = 0;
    auto icon = sortButton_->insert(
        std::make_shared<Image>("images/icon_bu_planer_sortieren.png", layout_.sortIcon, layout_.sortIcon));
    icon->x = (height - layout_.sortIcon) / 2;
    icon->y = (height - layout_.sortIcon) / 2;
    fadingPressTouch(sortButton_, highlight, app_.platform().touches(), app_.loop(), owner(),
                     FadingPress{.handOverDistance = handOverDistance, .restAlpha = 0.0f, .fadeMs = pressFadeMs},
                     [this] { openSortOrder(); });
    // With the band ending at 200 and a mentor title size of 30, the box starts at 200 - (30 + 8)
    // = 162.
    box->y = bandBottom - (d.fontSize.recipeMentorTitle + layout_.countBoxRise);
    // advance() takes a distance, so the cursor's present place is subtracted to bring it exactly
    // to the lower edge of the box. A box from 162 that is 66 high leaves it at 228, wherever the
    // band had put it.
    page_->advance(box->y + height - page_->y());
}

void P4_einkauf::layOutDoneIcon(float top)
{
    const float size = layout_.doneIcon;
    doneIcon_ = page_->content().insert(std::make_shared<Image>("images/icon_einkauf_erledigt.png", size, size));
    doneIcon_->x = (app_.platform().contentArea().width - size) / 2;
    doneIcon_->y = top;
    doneIcon_->tint = DesignTokens::Orange100.color();
    doneIcon_->alpha = doneIconAlpha;
    doneIcon_->isVisible = false;
    fadingPressTouch(doneIcon_, app_.platform().touches(), app_.loop(), owner(),
                     FadingPress{.handOverDistance = handOverDistance,
                                 .restAlpha = doneIconAlpha,
                                 .fadeMs = pressFadeMs},
                     [this] { backToPlanner(); });
}

// Headers a gap apart (the first without), each entry followed by its line. Only
// the places are worked out here: the entries are built as they come near the
// view, so a long list opens at the cost of its first screens.
void P4_einkauf::placeEntries(float top)
{
    const ShoppingListSizes& sizes = layout_.list;
    builtEntries_.emplace(page_->content().insert(std::make_shared<Group>()));
    entryViews_.resize(shoppingEntry_.size());
    float y = top;
    // For example, with top 300, headers 30 high, items 25, a divider of 1 and a gap of 10, a
    // header stands at 300, its one item at 331 and the next header at 331 + 26 + 10 = 367.
    for (std::size_t i = 0; i < shoppingEntry_.size(); ++i) {
        const bool header = shoppingEntry_[i].isHeader();
        if (header && i > 0) {
            y += sizes.headerGap;
        }
        entryViews_[i].y = y;
        y += placeOf(i).height;
    }
    page_->advance(y + layout_.spaceAfterList - page_->y());
}

// Describes an entry to the row helpers without building it. The height includes the divider but
// not the gap above a header, which is already in y. A ticked entry keeps its place in the list
// but no longer counts as standing.
RowPlace P4_einkauf::placeOf(std::size_t i) const
{
    const ShoppingListSizes& sizes = layout_.list;
    const ShoppingEntry& entry = shoppingEntry_[i];
    return RowPlace{.y = entryViews_[i].y,
                    .height = (entry.isHeader() ? sizes.headerHeight : sizes.itemHeight) + sizes.divider,
                    .standing = entry.isPresent(),
                    .built = entryViews_[i].group != nullptr};
}

// Runs on every move of the page, so it relies on buildEntry passing over entries that already
// have a group.
void P4_einkauf::buildEntriesNearView()
{
    buildRowsIn(nearView(page_->scrollView(), 0), entryViews_.size(), [this](std::size_t i) { return placeOf(i); },
                [this](std::size_t i) { buildEntry(i); });
}

// Builds the entry where it stands, among the built entries in list order; an
// entry ticked off is not built.
void P4_einkauf::buildEntry(std::size_t i)
{
    EntryView& view = entryViews_[i];
    if (view.group || !shoppingEntry_[i].isPresent()) {
        return;
    }
    // The new view comes back with y at 0 and replaces the whole record, so the place worked out
    // earlier is saved first and put back.
    const float y = view.y;
    view = shoppingEntry_[i].isHeader() ? headerView(i) : itemView(i);
    view.y = y;
    view.group->y = y;
    builtEntries_->add(i, view.group);
}

// The title may be as wide as the row less 40, while the close square begins 30 before the row's
// end, so 10 stay free between them. The divider lies below the header's height, in the extra
// space that placeOf counts.
P4_einkauf::EntryView P4_einkauf::headerView(std::size_t i)
{
    const DesignTokens& d = app_.design();
    const float width = d.layoutWidth;
    const float height = layout_.list.headerHeight;
    auto group = std::make_shared<Group>();
    group->x = d.screenPadding.left;
    auto title = group->insert(pageText(app_, transformStringToUppercase(shoppingEntry_[i].title), d.myFonts.sansBold,
                                        d.fontSize.baseFont, DesignTokens::Orange100dark10.color(),
                                        width - layout_.rowTextSpace));
    title->setMaxLines(1);
    title->y = (height - title->height()) / 2;
    auto line = group->insert(filledRect(width, layout_.list.divider, DesignTokens::Orange100.color()));
    line->y = height;

    const CloseSquare close = closeSquare(layout_.closeSquare, layout_.closeIcon, DesignTokens::Orange100.color(),
                                          DesignTokens::Orange60.color());
    group->insert(close.group);
    close.group->x = width - layout_.closeSquare;
    fadingPressTouch(close.group, close.highlight, app_.platform().touches(), app_.loop(), owner(),
                     FadingPress{.handOverDistance = handOverDistance,
                                 .restAlpha = 0.0f,
                                 .fadeMs = pressFadeMs,
                                 .restyle = [icon = close.icon](PressPhase phase) {
                                     icon->tint = phase == PressPhase::pressed ? white
                                                                               : DesignTokens::Orange60.color();
                                 }},
                     [this, i] { tickCategory(i); });
    return EntryView{.group = group, .close = close.group};
}

// The text starts at 5 and may be as wide as the row less 40, so it ends 35 before the row's end;
// the tick begins 25 before it, which leaves 10 between them. The whole row takes the press, not
// just the tick. The text is handed back in the view so that tickItem can recolour it after a
// failed write.
P4_einkauf::EntryView P4_einkauf::itemView(std::size_t i)
{
    const DesignTokens& d = app_.design();
    const float width = d.layoutWidth;
    const float height = layout_.list.itemHeight;
    auto group = std::make_shared<Group>();
    group->x = d.screenPadding.left;
    auto highlight = group->insert(filledRect(width, height, DesignTokens::Orange100dark10.color()));
    highlight->alpha = 0;
    auto text = group->insert(pageText(app_, shoppingEntry_[i].title, d.myFonts.sansRegular, d.fontSize.baseFont,
                                       black, width - layout_.rowTextSpace));
    text->setMaxLines(1);
    text->x = layout_.itemTextLeft;
    text->y = height / 2 + layout_.itemTextDrop - text->height() / 2;
    auto tick = group->insert(std::make_shared<Image>("images/icon_bu_einkauf.png", layout_.tickIcon,
                                                      layout_.tickIcon));
    tick->x = width - layout_.tickInset - layout_.tickIcon;
    tick->y = (height - layout_.tickIcon) / 2;
    tick->tint = DesignTokens::Orange100.color();
    tick->alpha = tickAlpha;
    auto line = group->insert(filledRect(width, layout_.list.divider, DesignTokens::Orange100.color()));
    line->y = height;
    // Released, the text stays white: the row fades out with it.
    const auto look = [text, tick](PressPhase phase) {
        const bool pressed = phase == PressPhase::pressed;
        tick->tint = pressed ? white : DesignTokens::Orange100.color();
        // A release leaves the text as it is, whereas the phases other than pressed and released
        // turn it black again, so a press that is given up leaves no white text behind.
        if (phase != PressPhase::released) {
            text->color = pressed ? white : black;
        }
    };
    fadingPressTouch(group, highlight, app_.platform().touches(), app_.loop(), owner(),
                     FadingPress{.handOverDistance = handOverDistance,
                                 .restAlpha = 0.0f,
                                 .fadeMs = itemPressMs,
                                 .fadeBackMs = pressFadeMs,
                                 .restyle = look},
                     [this, i] { tickItem(i); });
    return EntryView{.group = group, .text = text};
}

// Counts from the entries in memory, so it has to run after they have been changed; the database
// is not read again.
void P4_einkauf::fillCountLines(bool entering)
{
    const ShoppingCountLines lines = shoppingCountLines(shoppingEntry_, app_.navigationState().sortShoppingList.id);
    countLine1_->setText(lines.line1);
    countLine2_->setText(lines.line2);
    doneIcon_->isVisible = lines.showDoneIcon;
    if (entering) {
        // The flag outlives the page, while the button is new on each entry. Without this reset, a
        // button hidden on the last visit would leave the flag false, and showSortButton would
        // return early with the new button still drawn.
        sortButtonShown_ = true; // drawn at full opacity; fades out below when not wanted
        sortButton_->alpha = 1;
    }
    showSortButton(lines.showSortButton);
}

// Fades out and is then hidden, or shows at opacity 0 and fades in.
void P4_einkauf::showSortButton(bool shown)
{
    // A repeated request must not restart a fade, as this is called after every tick.
    if (shown == sortButtonShown_) {
        return;
    }
    sortButtonShown_ = shown;
    if (shown) {
        sortButton_->isVisible = true;
        sortButton_->alpha = 0;
        app_.loop().tween(sortButton_, {.timeMs = sortButtonFadeMs, .alpha = 1}, owner());
        return;
    }
    app_.loop().tween(sortButton_,
                      {.timeMs = sortButtonFadeMs,
                       .alpha = 0,
                       .onComplete =
                           [this] {
                               // The button may be wanted again before the fade-out ends; the flag
                               // is checked then, so that a late completion does not hide a button
                               // that has just been shown.
                               if (!sortButtonShown_) {
                                   sortButton_->isVisible = false;
                               }
                           }},
                      owner());
}

// A failed write leaves the file as it was, and the list shows that again: the
// entries are put back and nothing fades.
void P4_einkauf::tickItem(std::size_t i)
{
    const std::vector<ShoppingEntry> before = shoppingEntry_;
    const TickOff ticked = tickOffItem(shoppingEntry_, i);
    // An empty result means that nothing changed, so there is nothing to write, fade or count.
    if (ticked.empty()) {
        return;
    }
    if (!tickOffShoppingEntries(app_.olvDataBase(), shoppingEntry_[i].keys)) {
        shoppingEntry_ = before;
        if (i < entryViews_.size() && entryViews_[i].text) {
            // The release left the text white in expectation of the fade. The row now stays, so
            // its text must become readable again.
            entryViews_[i].text->color = black;
        }
        app_.sayChangeNotStored();
        return;
    }
    fadeEntries(ticked.items, itemFadeMs);
    if (ticked.header) {
        fadeEntries({*ticked.header}, headerFadeMs);
    }
    startCompaction();
    fillCountLines(false);
}

// Here i is the index of the header. The write goes by category rather than by the keys of single
// entries, and a failure needs no recolouring, because a press on the X does not touch the
// header's title.
void P4_einkauf::tickCategory(std::size_t i)
{
    const std::vector<ShoppingEntry> before = shoppingEntry_;
    const TickOff ticked = tickOffCategory(shoppingEntry_, i);
    if (ticked.empty()) {
        return;
    }
    if (!tickOffShoppingCategory(app_.olvDataBase(), shoppingEntry_[i].categoryID)) {
        shoppingEntry_ = before;
        app_.sayChangeNotStored();
        return;
    }
    fadeEntries({i}, headerFadeMs);
    fadeEntries(ticked.items, categoryItemFadeMs);
    startCompaction();
    fillCountLines(false);
}

void P4_einkauf::fadeEntries(const std::vector<std::size_t>& indices, double timeMs)
{
    for (const std::size_t i : indices) {
        // Entries far from the view have no group yet and need no fade; being ticked, they are not
        // built later either.
        if (const GroupPtr& group = entryViews_[i].group) {
            fadeAndHide(app_.loop(), group, 0, timeMs, owner());
        }
    }
}

void P4_einkauf::startCompaction()
{
    // Each tick queues its own run: ticks at 0 and 100 ms give runs at 210 and 310 ms. They belong
    // to compactions_ instead of the scene's general owner, so that leaving can drop them by
    // themselves.
    app_.loop().after(compactionDelayMs, [this] { compactShoppingRows(); }, compactions_);
}

// Entries slide to where they stand once the ticked ones are gone: each target is
// absolute, so slides that overlap still end in place. The page shortens without
// moving, then a view beyond the new end scrolls back to it. The closing rectangle
// stays where it is. An entry not yet built that the slide brings near the view
// is built at its old place first, so it slides in with the others.
void P4_einkauf::compactShoppingRows()
{
    const Compaction compaction = compactShoppingEntries(shoppingEntry_);
    // Must come before the loop below, because placeOf reads the old places from entryViews_,
    // which the loop overwrites.
    buildRowsSlidingIn(page_->scrollView(), compaction, [this](std::size_t i) { return placeOf(i); },
                       [this](std::size_t i) { buildEntry(i); });
    for (const RowShift& move : compaction.moved) {
        EntryView& view = entryViews_[move.row];
        // The stored place changes at once, even for entries without a group, so one built later
        // starts where it belongs. An entry at 500 that moves up by 26 is stored as 474; a second
        // shift of 26 during the slide aims at 448, not at an offset from where the group happens
        // to be.
        view.y -= move.shift;
        if (view.group) {
            app_.loop().tween(view.group, {.timeMs = slideMs, .y = view.y}, owner());
        }
    }
    if (compaction.shift <= 0) {
        return;
    }
    // The returned height is kept as the starting point for the next compaction. With a content
    // area 800 high, the lower limit passed here is 1600.
    contentHeight_ = shortenPage(page_->scrollView(), contentHeight_, compaction.shift,
                                 shortestPageInScreens * app_.platform().contentArea().height, scrollBackMs);
}

// A new order needs no message back: returning enters this scene again, and onWillEnter reads the
// sort state and rebuilds the list.
void P4_einkauf::openSortOrder()
{
    app_.scenes().switchToScene("P5_sortierung", SceneTransition::slideForward,
                                app_.navigationState().SceneTransitionTime);
}

void P4_einkauf::backToPlanner()
{
    NavigationState& state = app_.navigationState();
    // Both flags are set before the switch starts, so whatever reads them during the switch finds
    // the values for the way back.
    state.NavTitleForward = false;
    state.NavTitleHorizAnimation = false;
    app_.scenes().switchToScene("P1_planer", SceneTransition::slideBack, state.SceneTransitionTime);
}

} // namespace olv
