/*
 * Drives the planner scene on a test host and checks how the list closes up when groups leave it.
 * Each test plans recipes in the database, enters the planner, notes positions, taps an X or a
 * clearing button, then advances the host's clock and compares the places of rows, button block
 * and scroller. Row indexes taken before a removal are used after it as well, because removed rows
 * stay in rows() and only their views disappear. Positions must be read before the tap, since the
 * slides change them.
 */
#include "planner_scene_fixture.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

using testing::PlannerSceneFixture;

// The parameter is the device name each test hands to its own scene fixture, so the scene is built
// in the test body and not in a SetUp.
class PlannerCompaction : public ::testing::TestWithParam<const char*> {};

// The index of the first row with this title.
std::size_t rowTitled(const P1_planer& planner, const std::string& title)
{
    const auto& rows = planner.rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].title == title) {
            return i;
        }
    }
    // A fatal assertion cannot be used in a function that returns a value, so a missing title is
    // recorded as a failure and the test goes on with row 0.
    ADD_FAILURE() << "no row " << title;
    return 0;
}

float blockBottom(const P1_planer& planner) { return planner.buttonBlock()->y + planner.buttonBlock()->height(); }

// Where the block stands when it ends at the bottom of the first screen.
float pinnedBlockY(PlannerSceneFixture& f, const P1_planer& planner)
{
    // The block's y is its top edge, so its height is taken off the screen's lower end: with a
    // start of 50, a visible height of 400 and a block 100 high, it stands at 350.
    const DesignTokens& d = f.app().design();
    return d.scrollerLayout.LayoutStart + d.visibleScreenHeight - planner.buttonBlock()->height();
}

TEST_P(PlannerCompaction, RemovingTheFirstGroupBringsTheNextOneToItsPlace)
{
    PlannerSceneFixture f(GetParam());
    f.planFixtureRecipes();
    P1_planer& planner = f.enterPlanner();
    const float firstY = planner.rowView(0)->y;
    const std::size_t next = rowTitled(planner, "Nudelsalat");
    ASSERT_EQ(planner.rows()[0].title, "Linsensuppe");
    const float blockY = planner.buttonBlock()->y;
    f.tapCloseOf(planner, 0);
    EXPECT_EQ(f.state().recipeOnPlannerList.items(), (std::vector<std::int64_t>{9003, 9001}));
    EXPECT_TRUE(f.onPage("2 Rezepte")) << "the X recounts at once";
    // A removed row stops taking taps before it disappears; its view turns invisible only in the
    // course of the next 250 ms.
    EXPECT_FALSE(planner.rowView(0)->isHitTestable);
    f.host.advance(250);
    EXPECT_FALSE(planner.rowView(0)->isVisible);
    EXPECT_FALSE(planner.rowView(1)->isVisible);
    EXPECT_FLOAT_EQ(planner.rowView(next)->y, firstY);
    // The removed group is a header and one entry, rows 0 and 1. Both are still in rows() with
    // their heights, so the shift can be summed after the removal.
    const float shift = planner.rows()[0].itemHeight + planner.rows()[1].itemHeight;
    // The block rises with the rows but no higher than its pinned place, so the larger y of the
    // two wins.
    EXPECT_FLOAT_EQ(planner.buttonBlock()->y, std::max(blockY - shift, pinnedBlockY(f, planner)));
    EXPECT_EQ(f.plannedRecipes(), 2);
}

TEST_P(PlannerCompaction, AShortenedListPinsTheBlockAndKeepsTheFloor)
{
    PlannerSceneFixture f(GetParam());
    f.planFixtureRecipes();
    for (const int uid : {1, 2, 5}) {
        EXPECT_TRUE(putRecipeOnPlanner(f.db(), uid));
    }
    P1_planer& planner = f.enterPlanner();
    const DesignTokens& d = f.app().design();
    const float pin = d.scrollerLayout.LayoutStart + d.visibleScreenHeight;
    const float screen = f.app().platform().contentArea().height;
    // Without a list that starts out longer than a screen, the block would be pinned from the
    // beginning and the checks at the end would prove nothing.
    ASSERT_GT(blockBottom(planner), pin) << "a list longer than a screen";
    // Every group but "Nudelsalat" goes, each X while the slides of the last still run.
    for (std::size_t i = 0; i < planner.rows().size(); ++i) {
        if (planner.rows()[i].isHeader() && planner.rows()[i].recipeID != 9003) {
            // An X below the content area cannot be tapped yet, so the row gets time to slide into
            // reach first.
            if (planner.rowView(i)->stageBounds().yMax > screen) {
                f.host.advance(200); // still sliding up from below the screen
            }
            f.tapCloseOf(planner, i);
            f.host.advance(50);
        }
    }
    EXPECT_EQ(f.plannedRecipes(), 1);
    f.host.advance(400);
    EXPECT_FLOAT_EQ(blockBottom(planner), pin);
    // The filler starts exactly where the pinned block ends, and the content height stops
    // shrinking at two screens however few rows are left.
    EXPECT_FLOAT_EQ(planner.bottomFiller()->y, pin);
    EXPECT_FLOAT_EQ(planner.scrollView().contentHeight(), 2 * screen);
    // Row 0 belongs to a removed group, but its view keeps its y and so still marks the first
    // place in the list.
    EXPECT_NEAR(planner.rowView(rowTitled(planner, "Nudelsalat"))->y, planner.rowView(0)->y, 0.01);
}

TEST_P(PlannerCompaction, AViewShowingTheEndScrollsBackToTheNewEnd)
{
    PlannerSceneFixture f(GetParam());
    f.planFixtureRecipes();
    for (const int uid : {1, 2, 5}) {
        EXPECT_TRUE(putRecipeOnPlanner(f.db(), uid));
    }
    P1_planer& planner = f.enterPlanner();
    ScrollView& scroller = planner.scrollView();
    f.scrollToEnd(planner);
    const float endBefore = scroller.bottomOffset();
    const float heightBefore = scroller.contentHeight();
    const std::size_t own = rowTitled(planner, "Weitere Zutaten");
    f.tapCloseOf(planner, own);
    // The own group is a header and two entries of equal height, and all three rows leave
    // together.
    const float shift = planner.rows()[own].itemHeight + 2 * planner.rows()[own + 1].itemHeight;
    // The content shrinks at the tap while the offset still stands at the old end; the scroller
    // then catches up over the following milliseconds.
    EXPECT_FLOAT_EQ(scroller.contentHeight(), heightBefore - shift);
    EXPECT_FLOAT_EQ(scroller.contentOffset(), endBefore) << "the view stays still at first";
    f.host.advance(150);
    EXPECT_GT(scroller.contentOffset(), endBefore);
    f.host.advance(200);
    EXPECT_FLOAT_EQ(scroller.contentOffset(), scroller.bottomOffset());
    // Offsets grow as the content gets shorter: an end at -600 moves to -500 when 100 of height
    // goes.
    EXPECT_FLOAT_EQ(scroller.bottomOffset(), endBefore + shift);
    EXPECT_EQ(f.db().count("SELECT COUNT(uid) FROM olvapp_ingrediententry WHERE recipe = 0"), 0);
}

TEST_P(PlannerCompaction, TwoClearingsWithinTheWaitRemoveOnce)
{
    PlannerSceneFixture f(GetParam());
    f.planFixtureRecipes();
    P1_planer& planner = f.enterPlanner();
    const float firstY = planner.rowView(0)->y;
    const float blockY = planner.buttonBlock()->y;
    // Striking this entry lets the clearing below take away all groups ahead of "Süßer Auflauf".
    f.host.tapText("1 Zwiebel");
    f.scrollToEnd(planner);
    ASSERT_TRUE(f.host.tapText("nur markierte"));
    ASSERT_TRUE(f.host.tapText("nur markierte")); // 100 ms later, within the 210 ms
    f.host.advance(600);
    const std::size_t next = rowTitled(planner, "Süßer Auflauf");
    EXPECT_FLOAT_EQ(planner.rowView(next)->y, firstY);
    // Counts each row ahead of the remaining group once. Had the second tap removed them again,
    // the rows would have moved up by twice this sum.
    float removed = 0;
    for (std::size_t i = 0; i < next; ++i) {
        removed += planner.rows()[i].itemHeight;
    }
    EXPECT_FLOAT_EQ(planner.buttonBlock()->y, std::max(blockY - removed, pinnedBlockY(f, planner)));
    EXPECT_TRUE(f.onPage("1 Rezept"));
    EXPECT_TRUE(f.onPage("5 Zutaten insgesamt"));
}

// Runs each test once per device. The expected places come from the design tokens and row heights,
// not from fixed numbers, so they hold for both.
INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, PlannerCompaction, ::testing::Values("iphone", "ipad"));

} // namespace
} // namespace olv
