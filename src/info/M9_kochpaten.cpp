/*
 * Builds a scrolling list of chefs from the database and turns a tap on a row into a hand-over of
 * that chef's recipes. The page is laid out once, from top to bottom: the line and each row are
 * placed at the page's layout cursor, which then advances by their height. The shared navigation
 * state carries the scroll offset, written before a swipe or a tap leads away and read back on
 * entry. Creation has to come before entry, because entry already uses the page's scroll view.
 */
#include "info/M9_kochpaten.h"

#include "info/info_builder_scene.h"
#include "shell/app.h"
#include "shell/navigation/recipe_list_hand_over.h"
#include "shell/touch/fading_press.h"
#include "shell/touch/page_swipe.h"
#include "shell/touch/scroll_memo.h"

namespace olv {
namespace {

SceneOptions chefsOptions(std::string sceneName)
{
    return infoPageOptions("Alle Kochpaten", std::move(sceneName));
}

// One key serves both places that store the offset and the one that restores it; if they differed,
// the list would lose its position.
constexpr const char* scrollKey = "M3";
constexpr float arrowSize = 15.0f;
constexpr float textRightSpace = 15.0f; // kept free for the arrow
constexpr float nameTop = 6.0f;         // in the row
constexpr float nameAlpha = 0.9f;
constexpr float descriptionGap = 3.0f;  // below the name
constexpr float rowBottomPadding = 7.0f;
constexpr float topLineAlpha = 0.4f;    // the line above the first row

} // namespace

M9_kochpaten::M9_kochpaten(App& app)
    : Scene("M9_kochpaten"), app_(app), options_(chefsOptions(app.scenes().activeSceneName()))
{
}

void M9_kochpaten::onCreate()
{
    // The listener is made before page_ is assigned, so it captures this and looks page_ up only
    // when an event arrives.
    page_ = std::make_unique<InfoPage>(app_, view(), owner(), options_,
                                       InfoPageFrame{.friction = friction, .listener = swipeStoringOffset()});
    page_->infoTitleBlock({.title = "Kochpaten",
                           .subtitle = "Spitzenköchinnen und -köche und Prominente unterstützen diese App mit "
                                       "Rezepten für Krumlo",
                           .iconName = "kochpaten",
                           .gapAfter = 0.0f});
    // Each row draws a line only at its own bottom edge, so the first row needs this one above it.
    layOutLine(black, topLineAlpha);
    chefs_ = readMentorRows(app_.olvDataBase());
    for (const MentorRow& chef : chefs_) {
        layOutChef(chef);
    }
    page_->closePage();
}

void M9_kochpaten::onWillEnter()
{
    app_.navigation().updateNavigation(options_);
    restoreScrollMemo(app_.navigationState(), scrollKey, page_->scrollView());
}

void M9_kochpaten::onWillExit()
{
    app_.navigation().updateNavPath(options_);
}

// The page swipe over swipeListMehr; a swipe stores the offset first, so that
// coming back opens the list where it was left.
ScrollView::Listener M9_kochpaten::swipeStoringOffset()
{
    NavigationState& state = app_.navigationState();
    ScrollView::Listener swipe = pageSwipeSceneList(state, app_.scenes(), options_);
    return [this, &state, swipe = std::move(swipe), alive = owner().token()](const ScrollEvent& event) {
        // Once the owner's token has expired, the call ends before this or page_ is touched.
        if (alive.expired()) {
            return;
        }
        // An event without a swipe direction stores nothing but is still passed on to the page
        // swipe below.
        if (swipeDirectionOf(event, state) != SwipeDirection::none) {
            storeScrollMemo(state, scrollKey, page_->scrollView());
        }
        swipe(event);
    };
}

// Across the full width, two screen pixels thick, from the cursor down.
void M9_kochpaten::layOutLine(Color color, float alpha)
{
    const float thickness = 2.0f * app_.platform().contentArea().scale;
    auto line = page_->content().insert(std::make_shared<Rect>(app_.platform().contentArea().width, thickness));
    line->fill = color;
    line->alpha = alpha;
    line->y = page_->layoutCursor();
    page_->advance(thickness);
}

void M9_kochpaten::layOutChef(const MentorRow& chef)
{
    const DesignTokens& design = app_.design();
    const ContentArea& area = app_.platform().contentArea();
    const auto& engine = app_.platform().textEngine();
    Group& content = page_->content();
    const float top = page_->layoutCursor();
    const float textWidth = design.layoutWidth - textRightSpace;

    // Starts with height 0, because the row's height is known only after both texts have been laid
    // out; setSize below fills it in.
    auto touchArea = content.insert(std::make_shared<Rect>(area.width, 0.0f));
    touchArea->fill = DesignTokens::GreyChefRow.color();
    touchArea->alpha = rowRestAlpha;
    touchArea->y = top;

    auto name = content.insert(std::make_shared<Text>(engine, chef.firstname + " " + chef.lastname,
                                                      TextStyle{design.myFonts.sansBold, design.fontSize.listTitle1},
                                                      textWidth));
    name->color = DesignTokens::Green100dark20.color();
    name->alpha = nameAlpha;
    name->x = design.screenPadding.left;
    name->y = top + nameTop;

    auto description = content.insert(std::make_shared<Text>(
        engine, chef.description, TextStyle{design.myFonts.sansRegular, design.fontSize.listTitle2}, textWidth));
    description->color = design.Mehr.textFontColor.color();
    description->x = design.screenPadding.left;
    // Measured from the name's real height, so a name that wraps onto a second line pushes the
    // description down.
    description->y = name->y + name->height() + descriptionGap;

    // With a name 20 high and a description 40 high this gives 6 + 20 + 3 + 40 + 7 = 76; the arrow
    // then sits (76 - 15) * 0.5 = 30.5 below the row's top.
    const float height = nameTop + name->height() + descriptionGap + description->height() + rowBottomPadding;
    touchArea->setSize(area.width, height);

    auto arrow = content.insert(std::make_shared<Image>("images/icon_list30_white.png", arrowSize, arrowSize));
    arrow->tint = design.Mehr.titleBg.color();
    arrow->x = area.width - design.screenPadding.right;
    arrow->y = top + (height - arrowSize) * 0.5f;

    page_->advance(height);
    const float thickness = 2.0f * area.scale;
    auto line = content.insert(std::make_shared<Rect>(area.width, thickness));
    line->fill = white;
    // At a scale of 0.5 the line is 1 thick and starts at 75 in a row 76 high, so it adds nothing
    // to the advance and the rows meet without a gap.
    line->y = top + height - thickness; // inside the row

    wireChefTouch(touchArea, chef.uid);
    // Rows are added in the order of chefs_, so the same index fits both vectors.
    rowAreas_.push_back(touchArea);
}

void M9_kochpaten::wireChefTouch(const RectPtr& area, std::int64_t uid)
{
    // The rest alpha is the constant the row was laid out with, so a released row fades back to
    // its first look. The uid is captured by value, which keeps the callback independent of the
    // MentorRow.
    fadingPressTouch(area, app_.platform().touches(), app_.loop(), owner(),
                     FadingPress{.handOverDistance = rowHandOverDistance,
                                 .pressedAlpha = 1.0f,
                                 .restAlpha = rowRestAlpha,
                                 .fadeMs = rowFadeMs},
                     [this, uid] { openRecipesOf(uid); });
}

// A chef without recipes opens nothing and writes nothing.
void M9_kochpaten::openRecipesOf(std::int64_t uid)
{
    // Queried at the tap, not at layout. The emptiness check must stay ahead of the move further
    // down, which gives the list away.
    std::vector<std::int64_t> uids = mentorRecipeList(app_.olvDataBase(), uid);
    if (uids.empty()) {
        return;
    }
    NavigationState& state = app_.navigationState();
    storeScrollMemo(state, scrollKey, page_->scrollView());
    handOverRecipeList(state, app_.scenes(), std::move(uids), ResultListOffset::reset);
}

} // namespace olv
