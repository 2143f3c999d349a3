/*
 * Builds a page of tappable rows, one per sort order, and turns a tap into a stored id and a scene
 * switch. Entering the scene empties the view and lays everything out again, so the mark follows
 * the id that the navigation state holds at that moment. Layout runs from top to bottom on one
 * page scroller: the title band, a line before each row, one line after the last, then finish. A
 * tap writes to the same navigation state that the next build reads; no row is redrawn in place.
 */
#include "planner/P5_sortierung.h"

#include "planner/planner_page_parts.h"
#include "platform/display/image.h"
#include "shell/app.h"
#include "shell/touch/fading_press.h"

namespace olv {
namespace {

SceneOptions sortOrderSceneOptions(std::string sceneName)
{
    // The designators must stay in the order in which SceneOptions declares its fields, as C++20
    // demands.
    return SceneOptions{
        .NavTitle = "sortieren",
        .BackButtonTarget = "",
        .BackButtonisVisible = true,
        .BackButtonTitle = "",
        .OptionButtonTarget = "",
        .OptionButtonTitle = "",
        .ChapterNr = "",
        .PutintoNavPath = false,
        .SwipeList = SwipeListSource::none,
        .SceneName = std::move(sceneName),
    };
}

// Sizes of the page, phone or tablet.
struct SortOrderLayout {
    float rowHeight = 0;
    float inset = 0; // of the label and the mark from the row's ends
    float bandBottomPadding = 0;
    float spaceBelowBand = 0;
    float mark = 0;
    float titleIcon = 0;
    const char* imageFolder = "";
};

SortOrderLayout sortOrderLayout(bool isTablet)
{
    if (isTablet) {
        return {.rowHeight = 64, .inset = 20, .bandBottomPadding = 30, .spaceBelowBand = 60, .mark = 40,
                .titleIcon = 120, .imageFolder = "imagestablet/"};
    }
    return {.rowHeight = 44, .inset = 10, .bandBottomPadding = 30, .spaceBelowBand = 0, .mark = 20, .titleIcon = 80,
            .imageFolder = "images/"};
}

constexpr float handOverDistance = 20;
constexpr double pressFadeMs = 200;
// Given in pixels, so buildPage multiplies it by the content area's scale; at a scale of 0.5 a
// line is 1 unit thick.
constexpr float dividerPixels = 2; // the lines between the rows
constexpr float markAlpha = 0.6f;

} // namespace

// The name of the active scene is read once, here; later entries reuse these options without
// asking for it again.
P5_sortierung::P5_sortierung(App& app)
    : Scene("P5_sortierung"), app_(app), options_(sortOrderSceneOptions(app.scenes().activeSceneName()))
{
}

void P5_sortierung::onWillEnter()
{
    app_.navigation().updateNavigation(options_);
    forgetScheduledWork();
    view().removeAll();
    // buildPage only appends, so without this a second entry would leave six groups here, three of
    // them from the old page.
    rowViews_.clear();
    buildPage();
}

void P5_sortierung::onWillExit()
{
    app_.navigation().updateNavPath(options_);
}

void P5_sortierung::buildPage()
{
    const DesignTokens& d = app_.design();
    const SortOrderLayout l = sortOrderLayout(app_.device().isTablet);
    const Color orange = DesignTokens::Orange100.color();
    // On a later entry the new scroller is constructed before the assignment destroys the old one,
    // so both exist for a moment.
    page_ = std::make_unique<PageScroller>(
        view(), app_.loop(), app_.platform().touches(), d, app_.platform().contentArea(),
        PageScrollerSpec{.background = orange, .topArea = orange, .bottomFiller = orange});
    const float bandBottom = layOutTitleBand(
        *page_, app_,
        TitleBandSpec{.title = "Einkaufsliste sortieren",
                      .subtitle = "Die Einkaufsliste kann passend sortiert werden, um Wege und Zeit beim Einkaufen "
                                  "zu sparen.",
                      .icon = std::string(l.imageFolder) + "icon_titel_sortieren.png",
                      .iconSize = l.titleIcon,
                      .bottomPadding = l.bandBottomPadding});
    // The argument is a distance, so the current y is taken off the target: with the band ending
    // at 150, a space of 60 and y at 100, the page moves on by 110.
    page_->advance(bandBottom + l.spaceBelowBand - page_->y());
    const float line = dividerPixels * app_.platform().contentArea().scale;
    // An id other than 3, 1 or 2 matches no row, and the page then shows no mark.
    const int current = app_.navigationState().sortShoppingList.id;
    for (const SortOrderRow& row : sortOrderRows) {
        auto divider = filledRect(d.layoutWidth, line, DesignTokens::Orange40.color());
        divider->x = d.screenPadding.left;
        page_->place(divider, line);
        // This local hides the scene's own view() for the rest of the loop body.
        GroupPtr view = rowView(row, row.id == current);
        page_->place(view, l.rowHeight);
        rowViews_.push_back(view);
    }
    // Each row brings only the line above it, so the last one needs this line below: three rows,
    // four lines.
    auto closing = filledRect(d.layoutWidth, line, DesignTokens::Orange40.color());
    closing->x = d.screenPadding.left;
    page_->place(closing, line);
    page_->finish();
}

// The highlight is the touch area; the label at the inset, the mark at the other end.
GroupPtr P5_sortierung::rowView(const SortOrderRow& row, bool marked)
{
    const DesignTokens& d = app_.design();
    const SortOrderLayout l = sortOrderLayout(app_.device().isTablet);
    auto group = std::make_shared<Group>();
    group->x = d.screenPadding.left;
    auto highlight = group->insert(filledRect(d.layoutWidth, l.rowHeight, DesignTokens::Orange100dark20.color()));
    // The same value as restAlpha below, so the row starts out in its resting state.
    highlight->alpha = 0;
    auto label = group->insert(pageText(app_, row.label, d.myFonts.sansBold, d.fontSize.baseFont, white));
    label->x = l.inset;
    // Centred by the label's own height: a label 16 high in a phone row of 44 starts at 14.
    label->y = (l.rowHeight - label->height()) / 2;
    if (marked) {
        auto mark = group->insert(std::make_shared<Image>("images/icon_bu_einkauf.png", l.mark, l.mark));
        // x is the mark's left edge, so both the inset and its width come off: on a phone with a
        // layout width of 320 that is 320 − 10 − 20 = 290.
        mark->x = d.layoutWidth - l.inset - l.mark;
        mark->y = (l.rowHeight - l.mark) / 2;
        mark->alpha = markAlpha;
    }
    // Copied so that the callback holds the number and no reference to the row. It also captures
    // this as a plain pointer, so the scene must outlive the callback.
    const int id = row.id;
    fadingPressTouch(group, highlight, app_.platform().touches(), app_.loop(), owner(),
                     FadingPress{.handOverDistance = handOverDistance, .restAlpha = 0.0f, .fadeMs = pressFadeMs},
                     [this, id] { choose(id); });
    return group;
}

// Only the id is written; the shopping list derives the rest on its entry.
void P5_sortierung::choose(int id)
{
    // A reference, since the writes must reach the shared state, and they must do so before the
    // switch: the list works from the id as it is entered.
    NavigationState& state = app_.navigationState();
    state.sortShoppingList.id = id;
    state.NavTitleForward = false;
    app_.scenes().switchToScene("P4_einkauf", SceneTransition::slideBack, state.SceneTransitionTime);
}

} // namespace olv
