/*
 * Drives the list of chefs in the started app by taps, drags and scene changes, and checks the
 * navigation state each one leaves. A tapped chef's recipes take the place of the search's list in
 * that state, and their number decides what opens: the result list for several, the recipe page
 * for one, nothing for none. The last tests follow the scroll offset, which comes from the memo
 * "R5" when the scene was unloaded and from the list itself when it stayed loaded. The host's
 * clock has to be advanced after a tap before the next scene is checked.
 */
#include "search/list_scene_fixture.h"
#include "shell/database/mentor_rows.h"

#include <gtest/gtest.h>

#include <cmath>

namespace olv {
namespace {

using testing::Finger;

struct ChefsList : ::testing::Test, testing::ListSceneFixture {
    std::vector<std::string> namesOnScreen()
    {
        std::vector<std::string> names;
        for (const MentorRow& chef : readMentorRows(db())) {
            if (f.host.findText(chef.firstname + " " + chef.lastname)) {
                names.push_back(chef.lastname);
            }
        }
        return names;
    }

    // Taps the first chef on screen who has more than one recipe; the name of the
    // chef tapped, or "" when the screen shows none.
    std::string tapAChefWithRecipesOnScreen()
    {
        for (const MentorRow& chef : readMentorRows(db())) {
            const std::string name = chef.firstname + " " + chef.lastname;
            // A chef with exactly one recipe is passed over, because that tap would open the
            // recipe page instead of the result list.
            if (chef.amount > 1 && f.host.findText(name)) {
                return f.host.tapText(name) ? name : "";
            }
        }
        return "";
    }
};

TEST_F(ChefsList, ChefsStandByLastNameWithTheirCutDescriptions)
{
    go("R5_kochpatenliste");
    EXPECT_EQ(app().chrome().currentTitle()->text(), "Alle Kochpaten");
    EXPECT_EQ(state().navOverlayHiliteStatus, chapterHighlight(4)->entry);
    const auto chefs = readMentorRows(db(), R5_kochpatenliste::descriptionCutPhone);
    ASSERT_EQ(chefsTable().rowCount(), chefs.size());
    std::vector<std::string> lastNames;
    for (const MentorRow& chef : chefs) {
        lastNames.push_back(chef.lastname);
    }
    // The order is that of the bytes: the lower-case "de Groot" and "von Hagen" follow "Wagner",
    // and "Öztürk" comes last because its first byte lies above ASCII.
    EXPECT_EQ(lastNames, (std::vector<std::string>{"Albrecht", "Berger", "Brückner", "Carstens", "Dorn", "Hofmann",
                                                   "Keskin", "Kranz", "Lindner", "Neumann", "Schmidt", "Sommerfeld",
                                                   "Vogt", "Wagner", "de Groot", "von Hagen", "Öztürk"}));
    // Albrecht's 121 characters end in "...", inside the last word.
    ASSERT_EQ(chefs[0].nchars, 121);
    // 121 is one more than the 120 passed here, so this is the shortest description that still
    // gets cut.
    EXPECT_TRUE(f.host.findText(shownDescription(chefs[0], 120)));
    EXPECT_EQ(shownDescription(chefs[0], 120).substr(shownDescription(chefs[0], 120).size() - 4), "t...");
    EXPECT_TRUE(f.host.findText(chefs[1].description)); // Berger's is shorter, whole
}

TEST_F(ChefsList, AChefWithSeveralRecipesOpensThemInTitleOrder)
{
    go("R5_kochpatenliste");
    ASSERT_TRUE(f.host.tapText("Anna Berger"));
    const std::vector<std::int64_t> recipes = mentorRecipeList(db(), 1);
    ASSERT_EQ(recipes.size(), 6u);
    EXPECT_EQ(state().searchRecipeList.items(), recipes);
    EXPECT_EQ(state().searchRecipeAmount, 6);
    // Both ids already point at the first recipe of the chef's list, although no recipe page has
    // been opened yet.
    EXPECT_EQ(state().recipeResultListID, recipes[0]);
    EXPECT_EQ(state().lastViewedRecipeID, recipes[0]);
    f.host.advance(500);
    ASSERT_EQ(f.onScreen(), "R2_rezepteliste");
    EXPECT_EQ(app().chrome().currentTitle()->text(), "6 Rezepte");
    const auto rows = readRecipeListRows(db(), recipes, 65);
    // Each title has to start lower on the screen than the one before, which proves the order of
    // the drawn rows and not just of the list in the state.
    float lastY = 0.0f;
    for (const RecipeListRow& row : rows) {
        const auto shown = f.host.findText(shownTitle(row, 65));
        ASSERT_TRUE(shown) << row.title;
        EXPECT_GT(shown->bounds.yMin, lastY) << row.title;
        lastY = shown->bounds.yMin;
    }
}

TEST_F(ChefsList, ChoosingAChefKeepsTheResultListsStoredOffset)
{
    go("R5_kochpatenliste");
    // Planted by hand before the tap and read right after it: 120 comes back only if choosing a
    // chef leaves the result list's entry alone.
    state().scrollMemoDist["R2"] = 120;
    ASSERT_TRUE(f.host.tapText("Anna Berger"));
    EXPECT_EQ(state().searchRecipeAmount, 6);
    EXPECT_EQ(state().scrollMemoDist["R2"], 120);
}

TEST_F(ChefsList, AChefWithOneRecipeOpensTheRecipePage)
{
    // A value the tap has to overwrite. The index counts from 1, so the only recipe of the list
    // ends up as 1 and not 0.
    state().lastViewedRecipeIndex = 7;
    go("R5_kochpatenliste");
    ASSERT_TRUE(f.host.tapText("Ingrid Hofmann"));
    const std::vector<std::int64_t> recipes = mentorRecipeList(db(), 9);
    ASSERT_EQ(recipes.size(), 1u);
    EXPECT_EQ(state().searchRecipeList.items(), recipes);
    EXPECT_EQ(state().searchRecipeAmount, 1);
    EXPECT_EQ(state().lastViewedRecipeID, recipes[0]);
    EXPECT_EQ(state().recipeResultListID, recipes[0]);
    EXPECT_EQ(state().lastViewedRecipeIndex, 1);
    f.host.advance(500);
    EXPECT_EQ(f.onScreen(), "R3_rezept");
}

TEST_F(ChefsList, AChefWithoutRecipesOpensNothingAndWritesNothing)
{
    // "Aaron" sorts before "Albrecht", which puts the new chef in the top row, where the tap finds
    // her without scrolling.
    EXPECT_TRUE(app().olvDataBase().execute(
        "INSERT INTO olvapp_mentor (uid, name, lastname, description) VALUES (40, 'Nina', 'Aaron', 'Neu dabei.')"));
    openResultList({4, 9});
    go("R5_kochpatenliste");
    const SharedList<std::int64_t> before = state().searchRecipeList;
    // 9 is the second recipe of the list {4, 9}, so a tap that wrongly reset the ids to the first
    // recipe would show up as 4.
    state().lastViewedRecipeID = 9;
    state().recipeResultListID = 9;
    ASSERT_TRUE(f.host.tapText("Nina Aaron"));
    f.host.advance(500);
    EXPECT_EQ(f.onScreen(), "R5_kochpatenliste");
    EXPECT_TRUE(state().searchRecipeList.isSameListAs(before));
    EXPECT_EQ(state().searchRecipeAmount, 2);
    EXPECT_EQ(state().lastViewedRecipeID, 9);
    EXPECT_EQ(state().recipeResultListID, 9);
}

TEST_F(ChefsList, AfterAChefTheSearchsNextEntryRestoresItsOwnResult)
{
    ASSERT_EQ(f.onScreen(), "R1_suche");
    const std::vector<std::int64_t> ownResult = state().searchRecipeList.items();
    const int ownAmount = state().searchRecipeAmount;
    // The search's own result must be longer than Berger's six recipes, otherwise a list that was
    // never restored could pass the last two checks.
    ASSERT_GT(ownResult.size(), 6u);
    go("R5_kochpatenliste");
    ASSERT_TRUE(f.host.tapText("Anna Berger"));
    f.host.advance(500);
    ASSERT_EQ(f.onScreen(), "R2_rezepteliste");
    ASSERT_EQ(state().searchRecipeAmount, 6);
    go("R1_suche");
    EXPECT_EQ(state().searchRecipeList.items(), ownResult);
    EXPECT_EQ(state().searchRecipeAmount, ownAmount);
}

TEST_F(ChefsList, TheListReopensWhereATouchLastEndedAfterItWasUnloaded)
{
    const ContentArea& area = app().platform().contentArea();
    for (const bool byRow : {false, true}) {
        SCOPED_TRACE(byRow ? "left by a chef" : "left by the back button");
        go("R5_kochpatenliste");
        // The second round would otherwise start where the first one left the list, so both begin
        // at the top with the same way to scroll.
        chefsTable().setContentOffset(chefsTable().topOffset());
        f.host.drag({100.0f, area.height - 60.0f}, {100.0f, area.height - 260.0f}, 400);
        f.host.advance(10000);
        const float offset = chefsTable().contentOffset();
        // Offsets fall as the list scrolls down, so a smaller value than the top one proves that
        // the drag moved it.
        ASSERT_LT(offset, chefsTable().topOffset());
        // The stored offset is the one at the end of the touch, before the glide.
        const double stored = state().scrollMemoDist["R5"];
        EXPECT_NE(stored, 0.0);
        if (byRow) {
            ASSERT_NE(tapAChefWithRecipesOnScreen(), "");
            // Opening a chef replaces the value from the end of the touch with the settled offset,
            // rounded down: -180.4 would be stored as -181.
            EXPECT_EQ(state().scrollMemoDist["R5"], std::floor(offset));
        } else {
            app().navigation().historyBack();
        }
        f.host.advance(500);
        const double left = state().scrollMemoDist["R5"];
        // Unloading drops the table with its own offset, so the reopened list can only take its
        // place from the memo.
        app().scenes().unloadScene("R5_kochpatenliste");
        f.host.advance(10);
        ASSERT_FALSE(app().scenes().isSceneLoaded("R5_kochpatenliste"));
        go("R5_kochpatenliste");
        // Whole units, kept within the list's ends.
        EXPECT_NEAR(chefsTable().contentOffset(), left, 1.0);
    }
}

TEST_F(ChefsList, ShownAgainWhileLoadedTheListKeepsItsOffset)
{
    go("R5_kochpatenliste");
    scrollBy(chefsTable(), 150.0f);
    const float offset = chefsTable().contentOffset();
    ASSERT_NE(tapAChefWithRecipesOnScreen(), "");
    f.host.advance(500);
    ASSERT_EQ(f.onScreen(), "R2_rezepteliste");
    ASSERT_TRUE(app().scenes().isSceneLoaded("R5_kochpatenliste"));
    app().navigation().historyBack();
    f.host.advance(500);
    ASSERT_EQ(f.onScreen(), "R5_kochpatenliste");
    EXPECT_EQ(app().chrome().currentTitle()->text(), "Alle Kochpaten");
    // Compared exactly, without the tolerance of one unit used after unloading, because the loaded
    // list keeps its offset and does not go through the rounded memo.
    EXPECT_EQ(chefsTable().contentOffset(), offset);
    EXPECT_GT(chefsTable().rowCount(), 0u);
}

} // namespace
} // namespace olv
