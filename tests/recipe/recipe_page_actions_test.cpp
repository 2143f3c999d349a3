/*
 * Works an opened recipe page by taps, swipes and alert answers, and checks that the page, the
 * database and the navigation state agree. Controls are found by part of their image's file name,
 * and since the image changes with the state, finding one also proves which state is shown. The
 * planner and favourite states appear both in the header and in a panel further down, so tests
 * change one and read the other. Swipes alternate between two scenes of the same kind, told apart
 * by a 2 at the end of the name. Simulated time has to advance between an input and its check.
 */
#include "recipe/recipe_page_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace olv {
namespace {

using testing::centreOf;
using testing::Finger;
using testing::RecipePageFixture;

// Recipe 1 of the shipped database (for 2 persons, 7 lines) opened from a result of three.
struct OpenRecipe : RecipePageFixture {
    OpenRecipe() { openFromResult({1, 2, 3}, 1); }

    // Expects exactly one matching image on the current scene. Any other number is recorded as a
    // failure, but the test goes on: with null when there is none, with the first when there are
    // several.
    ImagePtr shown(std::string_view part)
    {
        const std::vector<ImagePtr> images = shownImagesOf(onScreen(), part);
        EXPECT_EQ(images.size(), 1u) << part;
        return images.empty() ? nullptr : images.front();
    }
    // Taps nothing when the image is missing; shown has recorded the failure by then.
    void tapShown(std::string_view part)
    {
        if (ImagePtr image = shown(part)) {
            tapObject(*image);
        }
    }
    std::string panelLabel(std::string_view circlePart)
    {
        // The label of a panel toggle is the text level with its circle.
        const ImagePtr circle = shown(circlePart);
        // The planner and the favourites toggle use the same two words, so a label may be on the
        // page twice. Only its height, within 2 units of the circle's centre, tells whose it is.
        for (const char* label : {"HINZUFÜGEN", "ENTFERNEN"}) {
            for (const TextPtr& text : textsOf(onScreen(), label)) {
                if (circle && std::abs(centreOf(*text).y - centreOf(*circle).y) < 2.0f) {
                    return label;
                }
            }
        }
        // Empty when the circle is not shown or no label is level with it, which matches neither
        // expected word.
        return "";
    }
    // One value for each ingredient entry of recipe 1, so comparing with a vector of seven checks
    // the number of entries too.
    std::vector<double> entryFlags(const char* column) { return entryColumn(1, column); }
};

TEST(RecipePageActions, PlannerToggleAsksOnlyWhenEntriesAreStruck)
{
    OpenRecipe f;
    f.tapShown("icon_rezept_titel_planer1");
    EXPECT_EQ(f.recipeText(1, "onplanner"), "1");
    EXPECT_EQ(f.entryFlags("onplanner"), std::vector<double>(7, 1.0));
    EXPECT_EQ(f.entryFlags("buy"), std::vector<double>(7, 1.0));
    // The images ending in planer1 stand for off and those ending in planer2 for on, in the header
    // as in the panel. The label names what a tap would do next.
    EXPECT_EQ(f.panelLabel("icon_rezept_fuss_kreis_planer2"), "ENTFERNEN");

    f.tapShown("icon_rezept_titel_planer2"); // nothing struck: off at once
    EXPECT_EQ(f.openAlertTitle(), "");
    EXPECT_EQ(f.recipeText(1, "onplanner"), "0");
    EXPECT_EQ(f.panelLabel("icon_rezept_fuss_kreis_planer1"), "HINZUFÜGEN");

    f.tapShown("icon_rezept_fuss_kreis_planer1"); // the panel's toggle does the same
    EXPECT_EQ(f.recipeText(1, "onplanner"), "1");
    // The tap was on the panel, so this shows that the header follows it.
    EXPECT_EQ(f.shownImagesOf("R3_rezept", "icon_rezept_titel_planer2").size(), 1u);
    // Strikes one of the seven entries; that is enough for the next tap to ask.
    EXPECT_TRUE(f.db().execute("UPDATE olvapp_ingrediententry SET buy = 0 WHERE uid = (SELECT MIN(uid) FROM "
                   "olvapp_ingrediententry WHERE recipe = 1)"));

    f.tapShown("icon_rezept_titel_planer2");
    const AlertRequest* alert = f.host.platform().alerts()->current();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title, "Planer");
    EXPECT_EQ(alert->message, "Rezept tatsächlich vom Planer entfernen?");
    // The order matters to pressAlert, which counts from one: 1 is "Nein" and 2 is "Ja".
    EXPECT_EQ(alert->buttons, (std::vector<std::string>{"Nein", "Ja"}));
    ASSERT_TRUE(f.host.pressAlert(1));
    f.host.advance(100);
    EXPECT_EQ(f.recipeText(1, "onplanner"), "1");
    EXPECT_EQ(f.shownImagesOf("R3_rezept", "icon_rezept_titel_planer2").size(), 1u);

    f.tapShown("icon_rezept_titel_planer2");
    ASSERT_TRUE(f.host.pressAlert(2));
    f.host.advance(100);
    EXPECT_EQ(f.recipeText(1, "onplanner"), "0");
    EXPECT_EQ(f.entryFlags("onplanner"), std::vector<double>(7, 0.0));
    // Taking the recipe off clears buy as well, also on the six entries that were not struck.
    EXPECT_EQ(f.entryFlags("buy"), std::vector<double>(7, 0.0));
    EXPECT_EQ(f.shownImagesOf("R3_rezept", "icon_rezept_titel_planer1").size(), 1u);
    EXPECT_EQ(f.panelLabel("icon_rezept_fuss_kreis_planer1"), "HINZUFÜGEN");
}

TEST(RecipePageActions, PlannerAnswerAfterThePageIsGoneStillTakesTheRecipeOff)
{
    OpenRecipe f;
    f.tapShown("icon_rezept_titel_planer1");
    EXPECT_TRUE(f.db().execute("UPDATE olvapp_ingrediententry SET buy = 0 WHERE recipe = 1"));
    f.tapShown("icon_rezept_titel_planer2");
    ASSERT_NE(f.host.platform().alerts()->current(), nullptr);
    // The question stays open while its page is left and unloaded, so the answer arrives when no
    // page is there to update.
    f.go("R6_merkliste");
    f.app().scenes().unloadScene("R3_rezept");
    f.host.advance(100);
    // Without this the test could pass by way of a page that is still loaded.
    ASSERT_FALSE(f.app().scenes().isSceneLoaded("R3_rezept"));
    ASSERT_TRUE(f.host.pressAlert(2));
    f.host.advance(100);
    EXPECT_EQ(f.recipeText(1, "onplanner"), "0");
    EXPECT_EQ(f.entryFlags("onplanner"), std::vector<double>(7, 0.0));
}

TEST(RecipePageActions, PlannerAnswerAfterARebuildReachesTheNewPage)
{
    OpenRecipe f;
    f.tapShown("icon_rezept_titel_planer1");
    EXPECT_TRUE(f.db().execute("UPDATE olvapp_ingrediententry SET buy = 0 WHERE recipe = 1"));
    f.tapShown("icon_rezept_titel_planer2");
    f.app().scenes().switchToScene("R3_rezept", SceneTransition::none, 0); // the same page, built anew
    f.host.advance(100);
    // The old page asked, but the header icon and the panel of the new one have to show the
    // answer.
    ASSERT_TRUE(f.host.pressAlert(2));
    f.host.advance(100);
    EXPECT_EQ(f.recipeText(1, "onplanner"), "0");
    EXPECT_EQ(f.shownImagesOf("R3_rezept", "icon_rezept_titel_planer1").size(), 1u);
    EXPECT_EQ(f.panelLabel("icon_rezept_fuss_kreis_planer1"), "HINZUFÜGEN");
}

TEST(RecipePageActions, HeartAndPanelShowOneFavoriteState)
{
    OpenRecipe f;
    // The heart's numbering differs from the panel's: merken2 is off and merken4 is on, against
    // merkliste1 and merkliste2 in the panel.
    f.tapShown("icon_rezept_titel_merken2");
    EXPECT_EQ(f.recipeText(1, "favorite"), "1");
    EXPECT_EQ(f.shownImagesOf("R3_rezept", "icon_rezept_titel_merken4").size(), 1u);
    EXPECT_EQ(f.panelLabel("icon_rezept_fuss_kreis_merkliste2"), "ENTFERNEN");

    f.tapShown("icon_rezept_fuss_kreis_merkliste2");
    EXPECT_EQ(f.recipeText(1, "favorite"), "0");
    EXPECT_EQ(f.shownImagesOf("R3_rezept", "icon_rezept_titel_merken2").size(), 1u);
    EXPECT_EQ(f.panelLabel("icon_rezept_fuss_kreis_merkliste1"), "HINZUFÜGEN");
}

TEST(RecipePageActions, HeaderIconsHoldAThirtyUnitMoveLexiconRowsDoNot)
{
    OpenRecipe f;
    const ImagePtr heart = f.shown("icon_rezept_titel_merken2");
    ASSERT_NE(heart, nullptr);
    Finger finger(f.host, 900);
    finger.down(centreOf(*heart));
    // The finger drifts 30 units down and then left before it lifts. The icon must still take this
    // as a tap, which the stored favourite proves below.
    finger.moveBy(0, 30);
    finger.moveBy(-30, 30);
    finger.up({centreOf(*heart).x - 30, centreOf(*heart).y + 30});
    f.host.advance(300);
    EXPECT_EQ(f.recipeText(1, "favorite"), "1");

    ASSERT_TRUE(f.reveal("2 Äpfel"));
    const Point row = centreOf(*f.host.findText("2 Äpfel")->text);
    ScrollView& view = *f.page("R3_rezept").scrollView();
    const float before = view.contentOffset();
    Finger drag(f.host, 901);
    drag.down(row);
    // The finger moves upwards in small steps on a row that would open the lexicon if tapped.
    for (int dy = 5; dy <= 30; dy += 5) {
        drag.moveBy(0, -dy);
    }
    drag.up({row.x, row.y - 30});
    f.host.advance(300);
    // Still on the recipe page, so the row gave up its tap; the lower offset below shows that the
    // page scrolled instead.
    EXPECT_EQ(f.onScreen(), "R3_rezept");
    EXPECT_LT(view.contentOffset(), before);
}

TEST(RecipePageActions, PickerOffersTheDeviceValues)
{
    // The phone's numbers fit single steps up to 20 and then 25 to 50 in fives, 20 + 6 = 26
    // values. The tablet still goes on with 21 after 20.
    for (const auto& [device, count, last] : {std::tuple{"iphone", 26u, 50}, std::tuple{"ipad", 60u, 100}}) {
        SCOPED_TRACE(device);
        RecipePageFixture f(device);
        f.openFromResult({1}, 1);
        RecipePage& page = f.page("R3_rezept");
        ASSERT_NE(page.picker(), nullptr);
        EXPECT_EQ(page.picker()->values().size(), count);
        EXPECT_EQ(page.picker()->values().back(), last);
        EXPECT_EQ(page.picker()->values()[19], 20);
        EXPECT_EQ(page.picker()->values()[20], std::string(device) == "iphone" ? 25 : 21);
        // The picker's table has one row for each value, without extra rows at either end.
        EXPECT_EQ(page.picker()->table().rowCount(), count);
    }
}

TEST(RecipePageActions, ChoosingPortionsRescalesAndStores)
{
    OpenRecipe f;
    RecipePage& page = f.page("R3_rezept");
    ASSERT_TRUE(f.tapOnPage("ANPASSEN"));
    ASSERT_TRUE(page.picker()->isOpen());
    EXPECT_TRUE(page.picker()->layer()->isVisible);
    ASSERT_TRUE(f.host.tapText("3"));
    f.host.advance(300);
    EXPECT_FALSE(page.picker()->isOpen());
    EXPECT_FALSE(page.picker()->layer()->isVisible);
    EXPECT_EQ(f.recipeText(1, "portionen"), "3");
    const std::vector<double> amounts = f.entryColumn(1, "amount");
    const std::vector<double> scaled = f.entryColumn(1, "amount_planner");
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        // The recipe is for 2 persons, so 3 portions scale each amount by 3 / 2 = 1.5. The
        // original amount stays in its own column, which keeps later choices from adding up.
        EXPECT_DOUBLE_EQ(scaled[i], amounts[i] * 1.5);
    }
    // Scaled by 1.5, the 2 Äpfel become 3.
    for (const char* text : {"für 3 Portionen", "3 Äpfel", "6 Scheiben Brot", "3 Eier"}) {
        EXPECT_TRUE(f.shows(text)) << text;
    }
    EXPECT_EQ(f.textsOf("R3_rezept", "225 ml Milch").size(), 1u);

    // Calls the page directly instead of tapping in the picker. One portion halves the amounts, so
    // 2 Äpfel become 1, and both "Portion" and "Apfel" must change to the singular.
    page.choosePortions(1);
    f.host.advance(300);
    EXPECT_TRUE(f.shows("für 1 Portion"));
    EXPECT_TRUE(f.shows("1 Apfel"));
    // Amounts are written with a decimal comma.
    EXPECT_EQ(f.textsOf("R3_rezept", "0,1 Zitrone").size(), 1u);
}

TEST(RecipePageActions, PickerClosesOnTheDimmerAndWhenThePageIsLeft)
{
    OpenRecipe f;
    RecipePage& page = f.page("R3_rezept");
    page.openPortionsPicker();
    f.host.advance(200);
    f.host.tapAt({20, 300}); // the dimmer, left of the panel
    f.host.advance(200);
    EXPECT_FALSE(page.picker()->isOpen());
    EXPECT_FALSE(page.picker()->layer()->isVisible);
    // Closing on the dimmer is not a choice, so the stored portions stay at 2.
    EXPECT_EQ(f.recipeText(1, "portionen"), "2");

    page.openPortionsPicker();
    f.host.advance(200);
    f.go("R6_merkliste");
    // The page is left but still loaded, which also keeps the reference in page valid for the
    // checks below.
    ASSERT_NE(f.scene("R3_rezept"), nullptr);
    EXPECT_FALSE(page.picker()->isOpen());
    EXPECT_FALSE(page.picker()->layer()->isVisible);
}

TEST(RecipePageActions, LexiconRowsAndLinks)
{
    OpenRecipe f;
    ASSERT_TRUE(f.tapOnPage("Zimt"));
    EXPECT_EQ(f.onScreen(), "R4_lexikondetail");
    EXPECT_EQ(f.state().recipeLexID, 41);
    // The lexicon page is titled "Gewürze" although the tapped row reads "Zimt", so the title does
    // not simply repeat the row's text.
    EXPECT_EQ(f.state().recipeLexTitle, "Gewürze");
    f.app().navigation().historyBack();
    f.host.advance(500);
    EXPECT_EQ(f.onScreen(), "R3_rezept");
    EXPECT_TRUE(f.shows("Arme Ritter mit Apfelkompott"));

    ASSERT_TRUE(f.tapOnPage("zur Merkliste"));
    EXPECT_EQ(f.onScreen(), "R6_merkliste");
    // The link has led away from the recipe, so it is opened again before the second link is
    // tried.
    f.openFromResult({1, 2, 3}, 1);
    ASSERT_TRUE(f.tapOnPage("zur Planerliste"));
    EXPECT_EQ(f.onScreen(), "P1_planer");
}

TEST(RecipePageActions, FavoritesPageGoesToTheLexiconAndBack)
{
    RecipePageFixture f;
    NavigationState& s = f.state();
    // Sets by hand what opening a row of the list would leave behind. The three values must agree:
    // recipe 1 is the second of {3, 1}, so its index, counted from one, is 2.
    s.favoriteRecipeList = std::vector<std::int64_t>{3, 1};
    s.favoriteRecipeListLastViewedID = 1;
    s.favoriteRecipeListLastViewedIndex = 2;
    f.go("R7_merklistenrezept");
    EXPECT_EQ(f.navTitle(), "Merkliste");
    ASSERT_TRUE(f.tapOnPage("2 Äpfel"));
    EXPECT_EQ(f.onScreen(), "R4_lexikondetail");
    f.app().navigation().historyBack();
    f.host.advance(500);
    EXPECT_EQ(f.onScreen(), "R7_merklistenrezept");
    EXPECT_TRUE(f.shows("Arme Ritter mit Apfelkompott"));

    // The hardware back key returns there too, to the recipe the page showed.
    f.state().favoriteRecipeListLastViewedID = 3;
    ASSERT_TRUE(f.tapOnPage("2 Äpfel"));
    ASSERT_EQ(f.onScreen(), "R4_lexikondetail");
    f.host.key("back");
    f.host.advance(500);
    EXPECT_EQ(f.onScreen(), "R7_merklistenrezept");
    // The id was set to 3 before the lexicon was opened, so finding 1 here means that the way back
    // restored it.
    EXPECT_EQ(f.state().favoriteRecipeListLastViewedID, 1);
    EXPECT_TRUE(f.shows("Arme Ritter mit Apfelkompott"));
}

// The road of the app itself: an ingredient, the result button, a row of the list.
TEST(RecipePageActions, FromTheSearchToAScaledRecipe)
{
    RecipePageFixture f;
    ASSERT_TRUE(f.host.tapText("Erste Zutat auswählen"));
    f.host.advance(600);
    ASSERT_TRUE(f.host.tapText("Äpfel"));
    f.host.advance(600);
    ASSERT_TRUE(f.host.tapText("Rezepte"));
    f.host.advance(600);
    ASSERT_TRUE(f.host.tapText("Arme Ritter mit Apfelkompott")) << f.host.describeScreen();
    f.host.advance(800);
    ASSERT_EQ(f.onScreen(), "R3_rezept");
    const std::size_t count = f.state().searchRecipeList.size();
    // The recipe's place in the search result is not fixed here, so the expected title is put
    // together from the state.
    EXPECT_EQ(f.navTitle(), "Rezept " + std::to_string(f.state().lastViewedRecipeIndex) + " von " +
                                std::to_string(count));
    EXPECT_TRUE(f.shows("für 2 Portionen"));
    ASSERT_TRUE(f.tapOnPage("ANPASSEN"));
    ASSERT_TRUE(f.host.tapText("4"));
    f.host.advance(400);
    // Four portions instead of two double the 2 Äpfel.
    EXPECT_TRUE(f.shows("4 Äpfel"));
    EXPECT_EQ(f.recipeText(1, "portionen"), "4");
}

TEST(RecipePageActions, SwipesWrapBetweenTheTwins)
{
    RecipePageFixture f;
    // Starts on the last of three, so that the first swipe forward has to wrap round to recipe 1.
    f.openFromResult({1, 2, 3}, 3);
    f.swipe(true);
    EXPECT_EQ(f.onScreen(), "R3_rezept2");
    EXPECT_EQ(f.navTitle(), "Rezept 1 von 3");
    EXPECT_TRUE(f.shows("Arme Ritter mit Apfelkompott"));
    EXPECT_EQ(f.state().lastViewedRecipeIndex, 1);
    EXPECT_EQ(f.state().recipeResultListID, 1);

    // Going back from the first recipe wraps to the last, and the page returns to the first scene
    // of the pair.
    f.swipe(false);
    EXPECT_EQ(f.onScreen(), "R3_rezept");
    EXPECT_EQ(f.navTitle(), "Rezept 3 von 3");
    EXPECT_TRUE(f.shows("Haferflocken über Nacht mit Banane"));
    EXPECT_EQ(f.state().lastViewedRecipeID, 3);

    // With a single result there is nowhere to swipe to: the scene stays the same and the title
    // carries no position.
    f.openFromResult({2}, 1);
    f.swipe(true);
    EXPECT_EQ(f.onScreen(), "R3_rezept");
    EXPECT_EQ(f.navTitle(), "Rezept");
}

TEST(RecipePageActions, ASwipeWalksTheNewResultUnderALoadedPage)
{
    RecipePageFixture f;
    f.openFromResult({1, 2, 3}, 2);
    f.go("R6_merkliste");
    ASSERT_TRUE(f.app().scenes().isSceneLoaded("R3_rezept"));
    // The page is still loaded from the result {1, 2, 3} when the new one arrives. A swipe along
    // the old list would not lead to recipe 5.
    f.openFromResult({4, 5}, 1);
    EXPECT_EQ(f.navTitle(), "Rezept 1 von 2");
    f.swipe(true);
    EXPECT_EQ(f.onScreen(), "R3_rezept2");
    EXPECT_EQ(f.state().lastViewedRecipeID, 5);
    EXPECT_EQ(f.navTitle(), "Rezept 2 von 2");
}

TEST(RecipePageActions, PlannerPageSwipesThroughThePlannerList)
{
    RecipePageFixture f;
    NavigationState& s = f.state();
    s.recipeOnPlannerList = std::vector<std::int64_t>{2, 3, 1};
    s.recipeOnPlannerAmount = 3;
    // Recipe 3 is the second of {2, 3, 1}, which the index below and the title "2 von 3" have to
    // match.
    s.recipeOnPlannerID = s.recipeOnPlannerLastViewedID = 3;
    s.recipeOnPlannerLastViewedIndex = 2;
    // Remembered before the swipe, because search and planner keep separate ids for the recipe
    // last viewed.
    const std::int64_t searchRecipe = s.lastViewedRecipeID;
    f.go("P6_planerrezept");
    EXPECT_EQ(f.navTitle(), "Rezept 2 von 3 der Planerliste");
    f.swipe(false);
    EXPECT_EQ(f.onScreen(), "P6_planerrezept2");
    EXPECT_EQ(s.recipeOnPlannerLastViewedID, 2);
    EXPECT_EQ(s.recipeOnPlannerID, 2);
    EXPECT_EQ(f.navTitle(), "Rezept 1 von 3 der Planerliste");
    EXPECT_EQ(s.lastViewedRecipeID, searchRecipe) << "the planner's walk leaves the search's id alone";
}

// The road from a recipe onto the planner and back to the recipe from there.
TEST(RecipePageActions, PlannerListOpensThePlannerPage)
{
    OpenRecipe f;
    f.tapShown("icon_rezept_titel_planer1");
    // Puts a second recipe on the planner straight in the database, so that the planner page has a
    // neighbour to swipe to.
    EXPECT_TRUE(f.db().execute("UPDATE olvapp_recipe SET onplanner = 1 WHERE uid = 2"));
    ASSERT_TRUE(f.tapOnPage("zur Planerliste"));
    ASSERT_EQ(f.onScreen(), "P1_planer");
    // The planner list writes titles in capitals, so the text to tap differs from the one on the
    // recipe page.
    ASSERT_TRUE(f.host.tapText("ARME RITTER MIT APFELKOMPOTT")) << f.host.describeScreen();
    f.host.advance(500);
    ASSERT_EQ(f.onScreen(), "P6_planerrezept");
    EXPECT_EQ(f.navTitle(), "Rezept 1 von 2 der Planerliste");
    EXPECT_EQ(f.shownImagesOf("P6_planerrezept", "icon_rezept_titel_planer2").size(), 1u);
    f.swipe(true);
    EXPECT_EQ(f.onScreen(), "P6_planerrezept2");
    EXPECT_TRUE(f.shows("Bauernfrühstück mit Pellkartoffeln vom Vortag"));
}

} // namespace
} // namespace olv
