#include "planner/P3_mengeeinheit.h"
#include "recipe/recipe_page_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace olv {
namespace {

using testing::RecipePageFixture;

// Record ids beyond the range of a 32-bit int, as a server's database may hand out:
// an ingredient and two recipes made with it.
constexpr std::int64_t bigIngredient = 3'000'000'001;
constexpr std::int64_t bigRecipe = 3'000'000'000;
constexpr std::int64_t otherBigRecipe = 3'000'000'002;

constexpr const char* bigIdRows = R"(
INSERT INTO olvapp_ingredient (uid, title, pl_title, cat_store, used, suggest, main) VALUES
  (3000000001, 'Aal', 'Aale', 22, 1, 1, 1);
INSERT INTO olvapp_recipe (uid, title, category, mentor, time, persons, portionen) VALUES
  (3000000000, 'Aalbrötchen vom Vortag', 7, 0, 15, 2, 2),
  (3000000002, 'Aalsuppe mit Resten', 7, 0, 30, 2, 2);
INSERT INTO olvapp_ingrediententry (uid, recipe, ingredient, unit, amount, amount_planner, title_add) VALUES
  (3000000010, 3000000000, 3000000001, 60, 1, 1, ''),
  (3000000020, 3000000002, 3000000001, 60, 2, 2, '');
)";

// The started app with the two recipes in its database, the search built anew as
// after an update that brought them.
struct LargeRecordIds : RecipePageFixture {
    LargeRecordIds()
    {
        const auto outcome = db().runScript(bigIdRows);
        EXPECT_TRUE(outcome.ok) << outcome.error;
        state().updateJustLoaded = true;
        go("R1_suche");
    }

    bool tapAndWait(const std::string& text)
    {
        const bool tapped = host.tapText(text);
        host.advance(800);
        return tapped;
    }

    std::vector<std::int64_t> historyIDs()
    {
        std::vector<std::int64_t> ids;
        for (const NavPathEntry& entry : state().navPath2) {
            ids.push_back(entry.detailID);
        }
        return ids;
    }
};

// The search finds the recipes by the chosen ingredient, and the result list, the
// favourites and the planner each open the recipe's page with its full uid.
TEST(LargeRecordIdsTest, ARecipeBeyondTheIntRangeIsFoundOpenedKeptAndPlanned)
{
    LargeRecordIds f;
    ASSERT_TRUE(f.tapAndWait("Erste Zutat auswählen"));
    ASSERT_TRUE(f.tapAndWait("Aale")) << f.host.describeScreen();
    EXPECT_EQ(f.state().searchButtonParams[0].uid, bigIngredient);
    EXPECT_EQ(f.state().searchRecipeList.items(), (std::vector<std::int64_t>{bigRecipe, otherBigRecipe}));

    ASSERT_TRUE(f.tapAndWait("Rezepte")) << f.host.describeScreen();
    ASSERT_EQ(f.onScreen(), "R2_rezepteliste");
    ASSERT_TRUE(f.tapAndWait("Aalbrötchen vom Vortag")) << f.host.describeScreen();
    ASSERT_EQ(f.onScreen(), "R3_rezept");
    EXPECT_EQ(f.state().lastViewedRecipeID, bigRecipe);
    EXPECT_EQ(f.state().recipeResultListID, bigRecipe);
    EXPECT_EQ(f.navTitle(), "Rezept 1 von 2");
    EXPECT_TRUE(f.shows("Aalbrötchen vom Vortag"));

    const std::vector<ImagePtr> heart = f.shownImagesOf("R3_rezept", "icon_rezept_titel_merken2");
    const std::vector<ImagePtr> planner = f.shownImagesOf("R3_rezept", "icon_rezept_titel_planer1");
    ASSERT_EQ(heart.size(), 1u);
    ASSERT_EQ(planner.size(), 1u);
    f.tapObject(*heart.front());
    f.tapObject(*planner.front());
    EXPECT_EQ(f.recipeText(bigRecipe, "favorite"), "1");
    EXPECT_EQ(f.recipeText(bigRecipe, "onplanner"), "1");

    ASSERT_TRUE(f.tapOnPage("zur Merkliste"));
    ASSERT_EQ(f.onScreen(), "R6_merkliste");
    EXPECT_EQ(f.state().favoriteRecipeList.items(), std::vector<std::int64_t>{bigRecipe});
    ASSERT_TRUE(f.tapAndWait("Aalbrötchen vom Vortag")) << f.host.describeScreen();
    ASSERT_EQ(f.onScreen(), "R7_merklistenrezept");
    EXPECT_EQ(f.state().favoriteRecipeListLastViewedID, bigRecipe);
    EXPECT_TRUE(f.shows("Aalbrötchen vom Vortag"));

    ASSERT_TRUE(f.tapOnPage("zur Planerliste"));
    ASSERT_EQ(f.onScreen(), "P1_planer");
    EXPECT_EQ(f.state().recipeOnPlannerList.items(), std::vector<std::int64_t>{bigRecipe});
    ASSERT_TRUE(f.tapAndWait("AALBRÖTCHEN VOM VORTAG")) << f.host.describeScreen();
    ASSERT_EQ(f.onScreen(), "P6_planerrezept");
    EXPECT_EQ(f.state().recipeOnPlannerID, bigRecipe);
    EXPECT_EQ(f.state().recipeOnPlannerLastViewedID, bigRecipe);
    EXPECT_TRUE(f.shows("Aalbrötchen vom Vortag"));

    // The history keeps each recipe page's uid, and the back button brings it back.
    EXPECT_EQ(f.historyIDs(), (std::vector<std::int64_t>{0, 0, bigRecipe, 0, bigRecipe, 0}));
    f.state().favoriteRecipeListLastViewedID = 0;
    f.app().navigation().historyBack(); // the planner
    f.host.advance(500);
    f.app().navigation().historyBack();
    f.host.advance(500);
    ASSERT_EQ(f.onScreen(), "R7_merklistenrezept");
    EXPECT_EQ(f.state().favoriteRecipeListLastViewedID, bigRecipe);
    EXPECT_TRUE(f.shows("Aalbrötchen vom Vortag"));
}

// The typed ingredient goes to the amount picker with its full uid, and its own
// entry is stored under it: a second one tops the first up.
TEST(LargeRecordIdsTest, AnIngredientBeyondTheIntRangeIsAddedToThePlannerAndToppedUp)
{
    LargeRecordIds f;
    for (int added = 1; added <= 2; ++added) {
        SCOPED_TRACE(added);
        f.go("P1_planer");
        ASSERT_TRUE(f.tapAndWait("Weitere Zutat hinzufügen")) << f.host.describeScreen();
        ASSERT_TRUE(f.host.focusField());
        f.host.editedField()->insertText("Aal");
        f.host.editedField()->pressReturn();
        f.host.advance(400);
        ASSERT_EQ(f.onScreen(), "P3_mengeeinheit");
        EXPECT_EQ(f.state().addIngred.ID, bigIngredient);
        auto* picker = dynamic_cast<P3_mengeeinheit*>(f.scene("P3_mengeeinheit"));
        ASSERT_NE(picker, nullptr);
        f.tapObject(*picker->confirmIcon());
        f.host.advance(600);
        ASSERT_EQ(f.onScreen(), "P1_planer");
        Statement own = f.db().prepare("SELECT ingredient, amount FROM olvapp_ingrediententry WHERE recipe = 0");
        ASSERT_TRUE(own.next());
        EXPECT_EQ(own.integerOr("ingredient", 0), bigIngredient);
        EXPECT_EQ(own.realOr("amount", 0), added);
        EXPECT_FALSE(own.next()) << "one own entry of the ingredient";
    }
}

} // namespace
} // namespace olv
