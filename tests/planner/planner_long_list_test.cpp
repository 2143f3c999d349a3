/*
 * Checks a planner list so long that its lower rows get no view at first. The fixture adds many
 * own entries before the scene is entered; the tests then bring the late rows into view by
 * scrolling or by removing the groups above. Rows exist in rows() from the start, while rowView
 * stays null until a row is built, so a test must check or scroll before it uses a late view.
 */
#include "built_rows_abut.h"
#include "planner_scene_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace olv {
namespace {

using testing::PlannerSceneFixture;

constexpr int ownEntryCount = 80;

// The fixture's recipes and 80 free-text own entries, "Zutat 10" to "Zutat 89"
// (one order by text and by number); the last one struck.
struct LongPlannerFixture : PlannerSceneFixture {
    LongPlannerFixture()
    {
        planFixtureRecipes();
        for (int n = 10; n < 10 + ownEntryCount; ++n) {
            // The numbers run from 10 to 89, giving uids 91010 to 91089; only the last, 89, gets
            // buy 0 and so starts out struck.
            EXPECT_TRUE(db().execute("INSERT INTO olvapp_ingrediententry (uid, recipe, ingredient, unit, amount, "
                                     "amount_planner, title_add, onplanner, buy) VALUES (?, 0, 9999, 60, 1, 1, ?, 1, ?)",
                                     {91000 + n, "Zutat " + std::to_string(n), n == 9 + ownEntryCount ? 0 : 1}));
        }
    }

    static void expectBuiltRowsAbut(const P1_planer& planner)
    {
        // The member of the same name hides the free function, so the call needs its namespace.
        // The lambda names its return type to pass on the reference instead of a copy of the
        // pointer.
        testing::expectBuiltRowsAbut(
            planner.rows().size(), [&planner](std::size_t i) -> const GroupPtr& { return planner.rowView(i); },
            [&planner](std::size_t i) { return planner.rows()[i].isHeader(); });
    }
};

TEST(PlannerLongList, BuildsTheRowsFarBelowTheViewOnlyWhenTheyComeNear)
{
    LongPlannerFixture f;
    P1_planer& planner = f.enterPlanner();
    const std::size_t last = planner.rows().size() - 1;
    ASSERT_EQ(planner.rows()[last].title, "1 Zutat 89");
    EXPECT_NE(planner.rowView(0), nullptr);
    EXPECT_EQ(planner.rowView(last), nullptr);
    // 80 added entries and 6 from the fixture's own plan.
    EXPECT_TRUE(f.shows("86 Zutaten insgesamt")) << "the counts take every row, built or not";

    f.scrollToEnd(planner);
    // Fatal on purpose: the next lines use parts of this row that exist only once it is built.
    ASSERT_NE(planner.rowView(last), nullptr);
    EXPECT_TRUE(planner.strikeOf(last)->isVisible) << "struck in the database";
    EXPECT_FALSE(planner.strikeOf(last - 1)->isVisible);
    EXPECT_TRUE(f.shows("1 Zutat 89"));
    LongPlannerFixture::expectBuiltRowsAbut(planner);
}

TEST(PlannerLongList, ARowBuiltLateStrikesAndKeepsItsPlace)
{
    LongPlannerFixture f;
    P1_planer& planner = f.enterPlanner();
    const std::size_t last = planner.rows().size() - 1;
    f.scrollToEnd(planner);
    f.host.advance(100);
    ASSERT_TRUE(f.host.tapText("1 Zutat 88"));
    // The row before the last is "Zutat 88", the one just tapped; the database must show the same
    // strike.
    EXPECT_TRUE(planner.strikeOf(last - 1)->isVisible);
    Statement buy = f.db().prepare("SELECT buy FROM olvapp_ingrediententry WHERE title_add = 'Zutat 88'");
    ASSERT_TRUE(buy.next());
    EXPECT_EQ(buy.integerOr("buy", -1), 0);
}

// Removing the groups above brings rows that were never built into view: they are
// built and slide in with the rest, and end where the rows close up.
TEST(PlannerLongList, RowsThatARemovalBringsIntoViewSlideInBuilt)
{
    LongPlannerFixture f;
    P1_planer& planner = f.enterPlanner();
    // Rows are built from the top down, so the first null view marks where the built part ends.
    std::size_t firstUnbuilt = 0;
    while (planner.rowView(firstUnbuilt)) {
        ++firstUnbuilt;
    }
    ASSERT_LT(firstUnbuilt, planner.rows().size());
    // Removed rows keep their index, so the loop can go on over the same list while groups leave
    // it. The own group, with recipe 0, is spared because its entries are the ones that have to
    // move up.
    for (std::size_t i = 0; i < planner.rows().size(); ++i) {
        const PlannerRow& row = planner.rows()[i];
        if (row.isHeader() && row.recipeID != 0) {
            f.tapCloseOf(planner, i);
            // Lets one removal finish its slides before the next X is tapped.
            f.host.advance(400);
        }
    }
    EXPECT_EQ(f.plannedRecipes(), 0);
    EXPECT_NE(planner.rowView(firstUnbuilt), nullptr);
    EXPECT_TRUE(f.shows("WEITERE ZUTATEN"));
    EXPECT_TRUE(f.shows("1 Zutat 10"));
    LongPlannerFixture::expectBuiltRowsAbut(planner);
}

} // namespace
} // namespace olv
