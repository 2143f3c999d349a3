/*
 * Runs the planner's edits against a small catalog database and reads the entry and recipe rows
 * back to see what changed and what did not. Each test starts from freshly inserted fixture rows,
 * and a rule that ties the two flags of an entry together is checked again after each test.
 */
#include "planner/planner_edits.h"
#include "planner_fixture.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

struct PlannerEditsTest : testing::PlannerDatabaseFixture {
    void TearDown() override
    {
        // Runs after each test body, so an edit that takes an entry off the planner must also
        // reset its buy flag, even where the test itself does not look at it.
        EXPECT_EQ(count("buy = 1 AND onplanner <> 1"), 0) << "an entry is to buy but not on the planner";
    }
};

TEST_F(PlannerEditsTest, StrikeAndUnstrikeChangeOnlyTheSameEntries)
{
    // Entries 10 and 31 have the same ingredient and unit; only the recipe in the key tells them
    // apart.
    const PlannerEntryKey mehlOfRecipe1{.recipe = 1, .ingredient = 117, .unit = 1, .title_add = ""};
    EXPECT_TRUE(setPlannerEntryBuy(db, mehlOfRecipe1, 0));
    EXPECT_EQ(entryValue(10, "buy"), 0);
    EXPECT_EQ(entryValue(31, "buy"), 1) << "the equal entry of another recipe";

    // Entries 100 and 101 agree in recipe, ingredient and unit, so the free text alone decides
    // which one is struck.
    const PlannerEntryKey kerzen{.recipe = 0, .ingredient = 9999, .unit = 60, .title_add = "Kerzen"};
    EXPECT_TRUE(setPlannerEntryBuy(db, kerzen, 0));
    EXPECT_EQ(entryValue(100, "buy"), 0);
    EXPECT_EQ(entryValue(101, "buy"), 1) << "another free text with the same unit";
    EXPECT_TRUE(setPlannerEntryBuy(db, kerzen, 1));
    EXPECT_EQ(entryValue(100, "buy"), 1);
    EXPECT_EQ(entryValue(101, "buy"), 1);

    EXPECT_TRUE(setPlannerEntryBuy(db, mehlOfRecipe1, 1));
    EXPECT_EQ(entryValue(10, "buy"), 1);
}

TEST_F(PlannerEditsTest, UnstrikeNeverPutsAnEntryOffThePlannerToBuy)
{
    EXPECT_TRUE(db.execute("UPDATE olvapp_ingrediententry SET onplanner = 0, buy = 0 WHERE uid = 40"));
    // The edit reports success although it changes no row: entry 40 is off the planner, so its buy
    // flag stays 0.
    EXPECT_TRUE(setPlannerEntryBuy(db, {.recipe = 4, .ingredient = 27, .unit = 60, .title_add = ""}, 1));
    EXPECT_EQ(entryValue(40, "buy"), 0);
}

TEST_F(PlannerEditsTest, TheTextIsBoundNotSpliced)
{
    EXPECT_TRUE(db.execute("INSERT INTO olvapp_ingrediententry (uid, recipe, ingredient, unit, amount, amount_planner, title_add, "
               "onplanner, buy) VALUES (103, 0, 9999, 60, 1, 1, 'x'' OR ''1''=''1', 1, 1)"));
    // Spliced into the SQL, this text would end the string early and add a condition that is true
    // for each row, which would strike entries 100 and 101 too.
    EXPECT_TRUE(setPlannerEntryBuy(db, {.recipe = 0, .ingredient = 9999, .unit = 60, .title_add = "x' OR '1'='1"}, 0));
    EXPECT_EQ(entryValue(103, "buy"), 0);
    EXPECT_EQ(entryValue(100, "buy"), 1);
    EXPECT_EQ(entryValue(101, "buy"), 1);
}

TEST_F(PlannerEditsTest, TheXOfARecipeTakesItOffTheXOfTheOwnGroupDeletesEveryOwnEntry)
{
    EXPECT_TRUE(removePlannerGroup(db, 1));
    EXPECT_EQ(recipeOnPlanner(1), 0);
    EXPECT_EQ(count("recipe = 1 AND (onplanner <> 0 OR buy <> 0)"), 0);
    EXPECT_EQ(recipeOnPlanner(3), 1);
    // Removing a recipe leaves the three own entries, 100 to 102, alone.
    EXPECT_EQ(count("recipe = 0"), 3);

    EXPECT_TRUE(removePlannerGroup(db, 0));
    EXPECT_EQ(count("recipe = 0"), 0);
    EXPECT_EQ(count("recipe = 3 AND onplanner = 1 AND buy = 1"), 2);
}

TEST_F(PlannerEditsTest, ClearingAllLeavesNothingPlanned)
{
    EXPECT_TRUE(clearPlanner(db));
    EXPECT_EQ(db.count("SELECT COUNT(uid) FROM olvapp_recipe WHERE onplanner = 1"), 0);
    EXPECT_EQ(count("onplanner <> 0 OR buy <> 0"), 0);
    EXPECT_EQ(count("recipe = 0"), 0);
    // These are entries 10 to 13, 20, 30, 31, 40 and 50: clearing resets their flags, while own
    // entries are deleted.
    EXPECT_EQ(count("recipe > 0"), 9) << "recipe entries stay in the table";
}

TEST_F(PlannerEditsTest, ClearingTheStruckDropsThemAndTheRecipesLeftEmpty)
{
    // Recipe 2's only entry struck; recipe 1 keeps unstruck entries; 6 has none.
    EXPECT_TRUE(db.execute("UPDATE olvapp_ingrediententry SET buy = 0 WHERE uid = 20"));
    EXPECT_TRUE(clearStruckPlannerEntries(db));
    EXPECT_EQ(entryValue(12, "onplanner"), 0);
    EXPECT_EQ(entryValue(20, "onplanner"), 0);
    EXPECT_EQ(entryValue(10, "onplanner"), 1);
    EXPECT_EQ(entryValue(102, "uid"), -1) << "the struck own entry is deleted";
    EXPECT_EQ(entryValue(100, "onplanner"), 1);
    // Entry 12 goes, but 10, 11 and 13 are unstruck and keep recipe 1 on the planner.
    EXPECT_EQ(recipeOnPlanner(1), 1);
    EXPECT_EQ(recipeOnPlanner(2), 0) << "emptied by the clearing";
    EXPECT_EQ(recipeOnPlanner(3), 1);
    EXPECT_EQ(recipeOnPlanner(6), 0) << "had no entries";
}

TEST_F(PlannerEditsTest, ClearingTheStruckWithNothingStruck)
{
    EXPECT_TRUE(db.execute("UPDATE olvapp_ingrediententry SET buy = 1 WHERE onplanner = 1"));
    EXPECT_TRUE(clearStruckPlannerEntries(db));
    // All twelve fixture entries remain, including entry 40, which is still flagged although its
    // recipe is off the planner.
    EXPECT_EQ(count("onplanner = 1"), 12);
    EXPECT_EQ(recipeOnPlanner(1), 1);
    EXPECT_EQ(recipeOnPlanner(2), 1);
    EXPECT_EQ(recipeOnPlanner(6), 0) << "a recipe without entries leaves all the same";
}

} // namespace
} // namespace olv
