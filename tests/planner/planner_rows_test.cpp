/*
 * Checks how planner rows are built from the database and how the navigation state follows the
 * planned recipes. The fixture supplies the database; readPlannerContents reads it, and
 * buildPlannerRows turns the contents and a set of list sizes into headers and entries. The
 * navigation tests go through readPlannerRecipes instead and expect the recipes in the same order
 * as the headers. Some tests change the fixture's rows first, to reach NULL values and an empty
 * planner.
 */
#include "planner/planner_rows.h"
#include "planner_fixture.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

using testing::PlannerDatabaseFixture;
using PlannerRowsTest = PlannerDatabaseFixture;

// One expected row of the list, with just the fields that are compared for every row; numchar,
// title_add and the ids of single rows are checked after the loop.
struct ExpectedRow {
    PlannerRowType type;
    std::int64_t recipeID;
    const char* title;
    const char* title2;
    int buy;
    RowClear clear;
};

TEST_F(PlannerRowsTest, GroupsInTitleOrderTheirScaledEntriesAndTheOwnGroupLast)
{
    const auto rows = buildPlannerRows(readPlannerContents(db), plannerListSizes(false, 0.5f));
    const auto rec = PlannerRowType::rec;
    const auto ing = PlannerRowType::ing;
    const auto kept = RowClear::kept;
    const ExpectedRow expected[] = {
        {rec, 1, "Apfelkuchen", "Gebackenes für 2 Portionen", 1, kept},
        {ing, 1, "1,25 Eier", "", 1, kept},
        {ing, 1, "75 g Mehl", "", 1, kept}, // from amount, not the stale amount_planner
        {ing, 1, "250 ml Milch", "", 0, RowClear::marked},
        {rec, 3, "Brotsalat", "Salat für 3 Portionen", 1, kept},
        {ing, 3, "200 g Brot", "", 1, kept}, // 0 persons scale by 1
        {ing, 3, "150 g Mehl", "", 1, kept},
        {rec, 2, "Zwiebelsuppe", "Suppe für 1 Portion", 1, kept},
        {ing, 2, "2 Zwiebeln", "", 1, kept},
        {rec, 6, "Äpfelmus", "Süßspeise für 2 Portionen", 1, kept}, // byte order: umlauts after z
        {rec, 0, "Weitere Zutaten", "selbst hinzugefügt", 1, kept},
        {ing, 0, "6 Eier", "", 0, RowClear::marked},
        {ing, 0, "2 Kerzen", "", 1, kept},
        {ing, 0, "5 Servietten", "", 1, kept},
    };
    // This has to stop the test, because the loop indexes the expected array with the size of
    // rows.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        // index counts from 1 over headers and entries alike, while the vector counts from 0.
        EXPECT_EQ(rows[i].index, static_cast<int>(i) + 1);
        EXPECT_EQ(rows[i].type, expected[i].type);
        EXPECT_EQ(rows[i].recipeID, expected[i].recipeID);
        EXPECT_EQ(rows[i].title, expected[i].title);
        EXPECT_EQ(rows[i].title2, expected[i].title2);
        EXPECT_EQ(rows[i].buy, expected[i].buy);
        EXPECT_EQ(rows[i].clear, expected[i].clear);
    }
    EXPECT_EQ(rows[12].title_add, "Kerzen");
    EXPECT_EQ(rows[12].ingredID, 9999);
    // numchar adds up the lengths of the amount, the unit and the name. The amount is the unscaled
    // one: row 2 shows "75 g Mehl" but counts the five characters of "150.0".
    EXPECT_EQ(rows[12].numchar, 3 + 0 + 6); // "2.0", "", "Kerzen"
    EXPECT_EQ(rows[2].numchar, 5 + 1 + 4);  // "150.0", "g", "Mehl"
    EXPECT_EQ(rows[2].unitID, 1);
}

TEST_F(PlannerRowsTest, NominalHeightsOnPhonesAndTablets)
{
    const auto contents = readPlannerContents(db);
    const auto phone = buildPlannerRows(contents, plannerListSizes(false, 0.5f));
    // A header is 57 high on a phone and 86 on a tablet; an entry has only the first and last
    // term, 37 and 51.
    EXPECT_FLOAT_EQ(phone[0].itemHeight, 36 + 20 + 0 + 1);
    EXPECT_FLOAT_EQ(phone[1].itemHeight, 36 + 1);
    const auto tablet = buildPlannerRows(contents, plannerListSizes(true, 0.5f));
    EXPECT_FLOAT_EQ(tablet[0].itemHeight, 50 + 30 + 5 + 1);
    EXPECT_FLOAT_EQ(tablet[1].itemHeight, 50 + 1);
}

TEST_F(PlannerRowsTest, NavigationStateFollowsThePlannerRecipes)
{
    NavigationState state(320);
    // Starts at 4 so that the 1 expected below can only come from the call.
    state.recipeOnPlannerLastViewedIndex = 4;
    setPlannerNavigationState(state, readPlannerRecipes(db));
    EXPECT_EQ(state.recipeOnPlannerList.items(), (std::vector<std::int64_t>{1, 3, 2, 6}));
    EXPECT_EQ(state.recipeOnPlannerAmount, 4);
    EXPECT_EQ(state.recipeOnPlannerID, 1);
    EXPECT_EQ(state.recipeOnPlannerLastViewedID, 1);
    EXPECT_EQ(state.recipeOnPlannerLastViewedIndex, 1);
    // Positions count recipes from 1, not rows, and 0 means that the recipe is not in the list.
    EXPECT_EQ(positionInRecipeOnPlannerList(state, 3), 2); // the second header
    EXPECT_EQ(positionInRecipeOnPlannerList(state, 4), 0);

    dropFromRecipeOnPlannerList(state, 3);
    EXPECT_EQ(state.recipeOnPlannerList.items(), (std::vector<std::int64_t>{1, 2, 6}));
    // Dropping a recipe shortens the list to three, but the amount keeps the value from the last
    // setPlannerNavigationState.
    EXPECT_EQ(state.recipeOnPlannerAmount, 4);

    EXPECT_TRUE(db.execute("UPDATE olvapp_recipe SET onplanner = 0"));
    setPlannerNavigationState(state, readPlannerRecipes(db));
    EXPECT_TRUE(state.recipeOnPlannerList.empty());
    EXPECT_EQ(state.recipeOnPlannerAmount, 4); // an empty planner keeps the four fields
    EXPECT_EQ(state.recipeOnPlannerID, 1);
    EXPECT_EQ(state.recipeOnPlannerLastViewedID, 1);
    EXPECT_EQ(state.recipeOnPlannerLastViewedIndex, 1);
}

TEST_F(PlannerRowsTest, MissingPersonsAndPortionsGiveNoInfinity)
{
    EXPECT_TRUE(db.execute("UPDATE olvapp_recipe SET persons = NULL WHERE uid = 2"));
    EXPECT_TRUE(db.execute("UPDATE olvapp_recipe SET portionen = NULL WHERE uid = 1"));
    const auto rows = buildPlannerRows(readPlannerContents(db), plannerListSizes(false, 0.5f));
    // Without portions the factor is 0, so the amounts become 0 and not an undefined number.
    EXPECT_EQ(rows[0].title2, "Gebackenes für 0 Portionen");
    EXPECT_EQ(rows[1].title, "0 Ei");
    // With its persons the recipe showed "2 Zwiebeln" for one portion; scaled by 1, the stored 4
    // appears unchanged.
    EXPECT_EQ(rows[8].title, "4 Zwiebeln"); // NULL persons: scaled by 1
}

} // namespace
} // namespace olv
