/*
 * Builds and runs the opening scene: logos, a claim, two label boxes and a series of photographs,
 * all under a white cover that fades away. onCreate counts the recipes and lays out the page from
 * the top and the bottom towards the middle, because the first photograph is placed in the gap
 * that remains. onDidEnter starts the cover's fade and sets timers for the further photographs and
 * for the change to the search. On leaving, the scene brings the navigation bar back and unloads
 * itself.
 */
#include "shell/scenes/T_titel.h"

#include "shell/app.h"
#include "shell/database/recipe_queries.h"

#include <algorithm>
#include <string>

namespace olv {
namespace {

SceneOptions titleSceneOptions(std::string sceneName)
{
    return SceneOptions{
        .NavTitle = "Krumlo Rezepte",
        .BackButtonTarget = "",
        .BackButtonisVisible = false,
        .BackButtonTitle = "",
        .OptionButtonTarget = "",
        .OptionButtonTitle = "",
        .ChapterNr = "",
        .PutintoNavPath = false,
        .SwipeList = SwipeListSource::none,
        .SceneName = std::move(sceneName),
    };
}

constexpr std::array<std::string_view, 3> claimLines{"Jedes achte Lebensmittel,", "das wir kaufen, werfen wir weg.",
                                                     "Du kannst das ändern."};

// The hand-over to the search. It belongs to the App, not to the title scene, so it
// comes even when the title scene has been left and unloaded before.
void handOverToSearch(App& app)
{
    // Cleared before the switch, so that whatever runs during the scene change already finds the
    // flag off.
    app.navigationState().NavTitleHorizAnimation = false;
    app.scenes().switchToScene("R1_suche", SceneTransition::fadeThrough, T_titel::handOverFadeMs);
    app.showNoticeAfterTitle();
}

} // namespace

// The scene's name in the options is the one the scene manager reports as active at construction;
// onDidExit unloads the scene under that name.
T_titel::T_titel(App& app)
    : Scene("T_titel"), app_(app), options_(titleSceneOptions(app.scenes().activeSceneName())),
      layout_(titleLayoutFor(app.device(), app.platform().contentArea(), app.design()))
{
}

void T_titel::onCreate()
{
    // The navigation is updated first and the bars are hidden after it, so the hidden state is
    // what remains.
    app_.navigation().updateNavigation(options_);
    app_.chrome().TabBarHide();
    app_.chrome().NavBarHide();

    const ContentArea& area = app_.platform().contentArea();
    // Must be the first object in the view: photograph() inserts at index 1 and counts on the
    // background being at 0.
    auto background = view().insert(std::make_shared<Rect>(area.width, area.height));
    background->fill = white;

    // Comes before the layout because the green label box prints the number of recipes and takes
    // its width from that line.
    countRows();
    const float claimBottom = layOutClaim(layOutMinistryLogo());
    layOutCampaignLogo();
    const float labelTop = layOutLabelBoxes();
    layOutFirstPhotograph(claimBottom, labelTop);

    // Inserted last so that it covers everything laid out above; onDidEnter fades it out.
    cover_ = view().insert(std::make_shared<Rect>(area.width, area.height));
    cover_->fill = white;
}

// The timers for the photographs belong to the scene's owner, since they use its view, while the
// one for the hand-over belongs to the App.
void T_titel::onDidEnter()
{
    EventLoop& loop = app_.loop();
    loop.tween(cover_, {.timeMs = coverFadeMs, .delayMs = coverFadeDelayMs, .alpha = 0.0f}, owner());
    for (std::size_t i = 1; i < photographs.size(); ++i) {
        // The first photograph is already in place, so the loop begins at 1: the second comes
        // after one step, the third after two, counted from the moment of entry.
        loop.after(static_cast<int64_t>(i) * slideStepMs, [this, i] { showNextPhotograph(i); }, owner());
    }
    // Captures the App and not the scene, as this timer can fire after the scene has been
    // destroyed.
    loop.after(handOverMs, [&app = app_] { handOverToSearch(app); }, app_.appOwner());
}

// Hands over the options with PutintoNavPath false and undoes the hiding of the navigation bar
// from onCreate.
void T_titel::onWillExit()
{
    app_.navigation().updateNavPath(options_);
    app_.chrome().NavBarShow();
}

void T_titel::onDidExit()
{
    app_.scenes().unloadScene(options_.SceneName);
}

void T_titel::countRows()
{
    const Database& db = app_.olvDataBase();
    if (!db.isOpen()) {
        return; // no file to count in (a run without start-up): the counts stay as they are
    }
    NavigationState& state = app_.navigationState();
    state.amountAvailRecipe = static_cast<int>(countRecipes(db));
    // Until a search is made, the search amount equals the number of all recipes.
    state.searchRecipeAmount = state.amountAvailRecipe;
    state.amountAvailMentor = static_cast<int>(countMentors(db));
}

// Returns the logo's lower edge, from which layOutClaim measures downwards.
float T_titel::layOutMinistryLogo()
{
    auto logo = view().insert(std::make_shared<Image>(layout_.imageFolder + "start_logo_vrak.png",
                                                      layout_.ministryLogo.width, layout_.ministryLogo.height));
    logo->x = layout_.margins.left;
    logo->y = app_.design().StatusBarHeight + layout_.margins.top;
    return logo->y + logo->height();
}

// Three lines one line step apart, each as wide as the space between the margins; the
// serif is narrow enough that none of them wraps.
float T_titel::layOutClaim(float logoBottom)
{
    const TextStyle style{app_.design().myFonts.serifBold, layout_.claimFontSize};
    const float width = app_.platform().contentArea().width - layout_.margins.left - layout_.margins.right;
    float bottom = logoBottom;
    for (std::size_t i = 0; i < claimLines.size(); ++i) {
        auto line = view().insert(
            std::make_shared<Text>(app_.platform().textEngine(), std::string(claimLines[i]), style, width));
        // The last line stands out in green; the others are black.
        line->color = i + 1 < claimLines.size() ? black : DesignTokens::Green100dark10.color();
        line->x = layout_.margins.left;
        // Lines are placed by a fixed step from the logo, not by their measured height: with a
        // logo bottom of 100, a space of 20 and a step of 30 they start at 120, 150 and 180.
        line->y = logoBottom + layout_.spaceAboveClaim + static_cast<float>(i) * layout_.claimLineStep;
        bottom = line->y + line->height();
    }
    return bottom;
}

void T_titel::layOutCampaignLogo()
{
    const ContentArea& area = app_.platform().contentArea();
    auto logo = view().insert(std::make_shared<Image>(layout_.imageFolder + "start_kampagnenlogo.png",
                                                      layout_.campaignLogo.width, layout_.campaignLogo.height));
    // Anchored at its lower right corner, so the two distances are measured from the right and
    // bottom edges of the content area.
    logo->anchorX = 1.0f;
    logo->anchorY = 1.0f;
    logo->x = area.width - layout_.campaignLogoRight;
    logo->y = area.height - layout_.campaignLogoBottom;
}

// Makes a label with its colour and left inset but does not insert it; the caller sets y once the
// heights are known and adds it after its box, so that the text lies in front.
TextPtr T_titel::labelText(const std::string& text)
{
    const DesignTokens& design = app_.design();
    auto label = std::make_shared<Text>(app_.platform().textEngine(), text,
                                        TextStyle{design.myFonts.sansBold, layout_.labelFontSize});
    label->color = white;
    label->x = layout_.labelInsets.left;
    return label;
}

// The lower box in orange with "+ Einkaufsplaner"; above it the green box with the
// number of recipes. Both take the width of the green box's upper line.
float T_titel::layOutLabelBoxes()
{
    const TitleLayout::Insets& inset = layout_.labelInsets;
    const float areaHeight = app_.platform().contentArea().height;

    auto planner = labelText("+ Einkaufsplaner");
    auto chefs = labelText("Sterneköchen u.v.a.");
    auto count = labelText(std::to_string(app_.navigationState().amountAvailRecipe) + " Resterezepte von");
    // The measured width of the count line sets the width of both boxes, so they grow with the
    // number of digits.
    const float width = inset.left + count->width() + inset.right;

    const float lowerBottom = areaHeight - layout_.lowerLabelBottom;
    auto lower = view().insert(std::make_shared<Rect>(width, inset.bottom + planner->height() + inset.top));
    lower->fill = DesignTokens::Orange100.color();
    lower->y = lowerBottom - lower->height();
    planner->y = lowerBottom - (inset.bottom + 1.0f) - planner->height();
    view().insert(planner);

    // The boxes are stacked from the bottom up: the upper one ends a gap above the lower one, and
    // its two lines are placed from its lower edge, chefs first and then the count.
    const float upperBottom = lower->y - layout_.labelGap;
    auto upper = view().insert(
        std::make_shared<Rect>(width, inset.bottom + count->height() + chefs->height() + inset.top));
    upper->fill = DesignTokens::Green100.color();
    upper->y = upperBottom - upper->height();
    chefs->y = upperBottom - inset.bottom - chefs->height();
    count->y = chefs->y - count->height();
    view().insert(count);
    view().insert(chefs);
    return upper->y;
}

// Needs photographCentre_, so layOutFirstPhotograph must have run; the index must be below the
// number of photographs.
ImagePtr T_titel::photograph(std::size_t index)
{
    auto photo = std::make_shared<Image>(layout_.imageFolder + std::string(photographs[index]),
                                         layout_.photograph.width, layout_.photograph.height);
    photo->anchorX = 0.5f;
    photo->anchorY = 0.5f;
    photo->x = photographCentre_.x;
    photo->y = photographCentre_.y;
    view().insertAt(1, photo); // behind all content but the background
    return photo;
}

// Centred between the claim (with the space below it) and the label boxes, moved down
// by half of any overlap with the claim.
void T_titel::layOutFirstPhotograph(float claimBottom, float labelTop)
{
    const float height = layout_.photograph.height;
    float centreY = (claimBottom + layout_.spaceBelowClaim + labelTop) / 2.0f;
    // With a claim bottom of 200, a space of 20, a label top of 400 and a height of 240, the
    // centre is 310 and the top 190. The overlap of 10 moves the centre to 315, which shares it
    // between the claim and the label side.
    const float overlap = claimBottom - (centreY - height / 2.0f);
    if (overlap > 0.0f) {
        centreY += overlap / 2.0f;
    }
    photographCentre_ = {app_.platform().contentArea().width / 2.0f, centreY};
    shownPhotograph_ = photograph(0);
}

// Cross-fades to the given photograph. The old one's fade must start before shownPhotograph_ is
// replaced, as the field is what names it. The new one goes in behind the old one at the same
// centre and starts transparent, so it does not flash up before its own fade.
void T_titel::showNextPhotograph(std::size_t index)
{
    EventLoop& loop = app_.loop();
    loop.tween(shownPhotograph_, {.timeMs = crossFadeMs, .alpha = 0.0f}, owner());
    shownPhotograph_ = photograph(index);
    shownPhotograph_->alpha = 0.0f;
    loop.tween(shownPhotograph_, {.timeMs = crossFadeMs, .alpha = 1.0f}, owner());
}

} // namespace olv
