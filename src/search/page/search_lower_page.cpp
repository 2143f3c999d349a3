/*
 * Lays out the search page below the result button and closes the page. build() adds the banner if
 * a schedule row shows it today, then fills the panel box by box: layOutBox takes a box's top and
 * returns its button's bottom, so the running y ends up as the panel's height. The boxes use the
 * panel's own coordinates, which lets closePage move the finished panel as a whole. The buttons
 * switch scenes or ask before leaving the app, and the new recipes reach the result scenes through
 * the shared navigation state.
 */
#include "search/page/search_lower_page.h"

#include "platform/display/image.h"
#include "platform/display/text.h"
#include "shell/app.h"
#include "shell/links/confirm_leave_app.h"
#include "shell/touch/fading_press.h"
#include "shell/touch/page_scroller.h"

#include <string>

namespace olv {

struct SearchLowerPage::Sizes {
    float bannerGap;        // from the result button to the banner's start
    float panelGapAlone;    // from the result button to the panel without a banner
    // The height of the button in each box.
    float boxButton;
    // Extra space below the last box's button, added to panelInset.
    float afterSuggestion;
};

namespace {

constexpr float panelGapBelowBanner = 5.0f;
constexpr float panelInset = 10.0f; // above the first box and below the last
constexpr float belowHeading = 5.0f;
constexpr float belowText = 10.0f;
constexpr float betweenBoxes = 20.0f;
constexpr float labelInset = 10.0f;
constexpr double buttonFadeMs = 200.0;
constexpr float greenButtonAlpha = 0.8f;
constexpr float suggestionAlpha = 0.7f;
constexpr float boxIconSize = 30.0f;
constexpr float linkIconSize = 18.0f;
constexpr float boxIconShift = 3.0f; // the box icons stand further left than the link icon
constexpr float fillerOverlap = 1.0f; // the bottom filler reaches this far up into the page
constexpr float fillerAlpha = 0.5f;
constexpr const char* suggestionPath = "/praktische-helfer/rezepte-fuer-reste/rezept-vorschlagen/";

// Chooses between the singular and the plural sentence; build() asks for it only with an amount
// above 0.
std::string freshRecipesText(int amount)
{
    if (amount == 1) {
        return "Mit dem letzten Update ist ein neues Rezept hinzugekommen.";
    }
    return "Mit dem letzten Update sind " + std::to_string(amount) + " neue Rezepte hinzugekommen.";
}

} // namespace

// Creates only the empty panel. The page is kept by reference and used in build(), so it has to
// outlive this object.
SearchLowerPage::SearchLowerPage(App& app, const Owner& owner, PageScroller& page)
    : app_(app), owner_(owner), page_(page), panel_(std::make_shared<Group>())
{
}

void SearchLowerPage::build(float resultButtonBottom)
{
    const bool tablet = app_.device().isTablet;
    const Sizes sizes = tablet ? Sizes{.bannerGap = 20.0f,
                                       .panelGapAlone = 45.0f,
                                       .boxButton = app_.design().buttonHeight.bigButton,
                                       .afterSuggestion = 60.0f}
                               : Sizes{.bannerGap = 10.0f,
                                       .panelGapAlone = 30.0f,
                                       .boxButton = 36.0f,
                                       .afterSuggestion = 30.0f};
    const DesignTokens& design = app_.design();
    const float contentWidth = app_.platform().contentArea().width;

    // Without a banner the panel starts 30 below the result button on a phone and 45 on a tablet;
    // a banner replaces this value with one measured from its band.
    float panelTop = resultButtonBottom + sizes.panelGapAlone;
    if (auto row = shownPriceBannerRow(app_.platform().localDate())) {
        // The banner's start is the star's top, not the band's. With the result button ending at
        // 400 on a phone, the star starts at 410 and the band at 450.
        banner_ = std::make_unique<PriceBanner>(app_, owner_, *row, resultButtonBottom + sizes.bannerGap);
        page_.content().insert(banner_->group());
        panelTop = banner_->bandBottom() + panelGapBelowBanner;
    }

    // Inserted before the boxes so that it lies behind them; its height is set once the last box
    // is placed.
    panelRect_ = panel_->insert(
        std::make_shared<Rect>(contentWidth - design.screenPadding.left2 - design.screenPadding.right2, 0.0f));
    panelRect_->fill = DesignTokens::Green20.color();
    panelRect_->alpha = 0.5f;
    panelRect_->x = design.screenPadding.left2;

    // The boxes are laid out in the panel's own coordinates, from its top.
    NavigationState& state = app_.navigationState();
    float y = panelInset;
    y = layOutBox(sizes, y, "KOCHPATEN", "Kreative Resteküche von Sterneköchen und weiteren prominenten Kochpaten:",
                  "Kochpaten anzeigen", "images/icon_bu_kochpate.png", boxIconSize, false, [this] {
                      app_.scenes().switchToScene("R5_kochpatenliste", SceneTransition::slideForward,
                                                  app_.navigationState().SceneTransitionTime);
                  });
    // Without new recipes the box is left out and y stays at the first box's button, so the next
    // box closes up without a hole.
    if (state.freshRecipeListAmount > 0) {
        const int amount = state.freshRecipeListAmount;
        y = layOutBox(sizes, y + betweenBoxes, "NEUE REZEPTE", freshRecipesText(amount),
                      amount == 1 ? "Neues Rezept anzeigen" : "Neue Rezepte anzeigen", "images/icon_fresh_white_200.png",
                      boxIconSize, false, [this] { showFreshRecipes(); });
    }
    y = layOutBox(sizes, y + betweenBoxes, "REZEPTE TEILEN", "Schlage eigene Rezepte vor auf der Website der Initiative:",
                  "Rezept vorschlagen", "images/icon_bu_wwwlink.png", linkIconSize, true, [this] { suggestRecipe(); });
    // On a phone this leaves 30 + 10 = 40 below the last button, on a tablet 60 + 10 = 70.
    y += sizes.afterSuggestion + panelInset;
    panelRect_->setSize(panelRect_->width(), y);

    panel_->y = panelTop;
    page_.content().insert(panel_);
    // Has to come last: it needs the panel's final height and position. The sum is the panel's
    // bottom in the page's coordinates.
    closePage(panelTop + y);
}

// A heading, a text and a button; returns the button's bottom.
float SearchLowerPage::layOutBox(const Sizes& sizes, float top, const char* heading, const std::string& text,
                                 const std::string& label, const char* iconFile, float iconSize, bool suggestion,
                                 std::function<void()> action)
{
    const DesignTokens& design = app_.design();
    const auto& engine = app_.platform().textEngine();
    const float left = design.screenPadding.left;
    const Color textColor = DesignTokens::Green100dark20.color();

    auto title = panel_->insert(
        std::make_shared<Text>(engine, heading, TextStyle{design.myFonts.sansBold, design.fontSize.recipeCatTitle}));
    title->color = textColor;
    title->x = left;
    title->y = top;
    auto body = panel_->insert(std::make_shared<Text>(
        engine, text, TextStyle{design.myFonts.sansRegular, design.fontSize.baseFont}, design.layoutWidth));
    body->color = textColor;
    body->x = left;
    // The button's place follows from the wrapped text's measured height, so a longer text moves
    // this box's button and all later boxes down.
    body->y = title->y + title->height() + belowHeading;

    const float buttonTop = body->y + body->height() + belowText;
    const float h = sizes.boxButton;
    auto face = panel_->insert(std::make_shared<Rect>(design.layoutWidth, h));
    face->x = left;
    face->y = buttonTop;
    // The same value sets the button's alpha now and is handed to wireButton, so that a press
    // fades back to exactly the look it started from.
    float restAlpha = suggestionAlpha;
    if (suggestion) {
        face->fill = DesignTokens::Green100dark20.color();
    } else {
        face->gradient = DesignTokens::buttonGreen80gradient.gradient();
        face->stroke = DesignTokens::buttonGreen80stroke.color();
        face->strokeWidth = design.buttonHeight.bigButtonStroke;
        restAlpha = greenButtonAlpha;
    }
    face->alpha = restAlpha;

    auto caption = panel_->insert(
        std::make_shared<Text>(engine, label, TextStyle{design.myFonts.sansBold, design.fontSize.baseFont}));
    caption->color = white;
    caption->x = left + labelInset;
    caption->anchorY = 0.5f;
    caption->y = buttonTop + h / 2.0f;
    // The caption and the icon lie over the face, which alone takes the touch.
    caption->isHitTestable = false;

    auto icon = panel_->insert(std::make_shared<Image>(iconFile, iconSize, iconSize));
    if (suggestion) {
        icon->tint = white;
    }
    // Centres the icon's margin on the button's height. On a phone with a button 36 high, a box
    // icon of 30 gets 3 + 3 = 6 on its right, and the link icon of 18 gets 9.
    const float rightInset = (h - iconSize) / 2.0f + (suggestion ? 0.0f : boxIconShift);
    icon->anchorX = 1.0f;
    icon->anchorY = 0.5f;
    icon->x = left + design.layoutWidth - rightInset;
    icon->y = buttonTop + h / 2.0f;
    icon->isHitTestable = false;

    wireButton(face, restAlpha, std::move(action));
    return buttonTop + h;
}

// A press brings the face to full alpha; restAlpha differs between the green buttons and the
// suggestion button, so the caller passes it.
void SearchLowerPage::wireButton(const RectPtr& face, float restAlpha, std::function<void()> action)
{
    fadingPressTouch(face, app_.platform().touches(), app_.loop(), owner_,
                     FadingPress{.pressedAlpha = 1.0f, .restAlpha = restAlpha, .fadeMs = buttonFadeMs},
                     std::move(action));
}

// The new recipes become the result for the list or the page; the slots stay, and
// the next entry of the search puts the search's own result back.
void SearchLowerPage::showFreshRecipes()
{
    NavigationState& state = app_.navigationState();
    const std::vector<std::int64_t>& fresh = state.freshRecipeList.items();
    state.searchRecipeList = SharedList<std::int64_t>(fresh); // a list of its own, so the result list reads it anew
    state.searchRecipeAmount = state.freshRecipeListAmount;
    // An empty list gives 0, since front() on an empty vector is undefined.
    const std::int64_t first = fresh.empty() ? 0 : fresh.front();
    state.recipeResultListID = first;
    state.lastViewedRecipeID = first;
    // The stored amount decides, not the list's length: exactly 1 opens the recipe's page, any
    // other amount the list.
    const char* target = state.freshRecipeListAmount == 1 ? "R3_rezept" : "R2_rezepteliste";
    app_.scenes().switchToScene(target, SceneTransition::slideForward, state.SceneTransitionTime);
}

void SearchLowerPage::suggestRecipe()
{
    // The path begins with a slash and is appended to the setting as it stands.
    confirmLeaveApp(app_, app_.settings().initiativeHomeUrl + suggestionPath, leaveAppDefaultTitle,
                    "Möchtest Du die App wirklich verlassen?");
}

// A page shorter than the screen moves the panel, and the banner with it, down so
// that the panel ends at the screen's foot. Below the end a strip in the panel's
// colour runs on for a page pulled up.
void SearchLowerPage::closePage(float panelBottom)
{
    const DesignTokens& design = app_.design();
    // The lowest visible point of the page before it is scrolled, in the same coordinates as
    // panelBottom.
    const float screenFoot = design.scrollerLayout.LayoutStart + design.visibleScreenHeight;
    float end = panelBottom;
    if (panelBottom < screenFoot) {
        // With the panel ending at 700 and the screen's foot at 800, the panel and the banner both
        // move down by 100 and the page ends at 800. A longer page is left as it is and ends with
        // the panel.
        const float shift = screenFoot - panelBottom;
        panel_->y += shift;
        // There is no banner on days when the schedule shows none.
        if (banner_) {
            banner_->group()->y += shift;
        }
        end = screenFoot;
    }
    // advance gets the distance from the page's present y to the end, not the end itself, and must
    // run before finish.
    page_.advance(end - page_.y());
    page_.finish();

    // Fill, alpha, width and left edge match the panel's, so the strip looks like its
    // continuation. It is not counted in the end already given to the page.
    auto filler = page_.content().insert(std::make_shared<Rect>(panelRect_->width(), design.scrollerLayout.bottomOffset));
    filler->fill = DesignTokens::Green20.color();
    filler->alpha = fillerAlpha;
    filler->x = design.screenPadding.left2;
    filler->y = end - fillerOverlap;
}

} // namespace olv
