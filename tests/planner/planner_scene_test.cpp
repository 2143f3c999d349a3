/*
 * Drives the planner scene in a started app through taps, alerts and simulated time. Each test
 * plans the fixture's recipes, enters the planner and then compares what the page shows with the
 * rows, the database and the navigation state. Strikes are stored at once, while clearing leaves
 * the page and its counts as they are until a delayed compaction, so the steps in which time is
 * advanced are part of what is tested. onPage finds text that is scrolled away, shows asks the
 * host for it.
 */
#include "planner_scene_fixture.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

using testing::PlannerSceneFixture;

// The rows are 0 Linsensuppe, 1 its Zwiebel, 2 Nudelsalat, 3 Süßer Auflauf, 4 to 6 its entries, 7
// the own header, 8 and 9 the own entries. The tests below use these indices.
TEST(PlannerScene, ListsTheGroupsScaledLinesAndCounts)
{
    PlannerSceneFixture f;
    f.planFixtureRecipes();
    P1_planer& planner = f.enterPlanner();
    EXPECT_EQ(f.onScreen(), "P1_planer");
    // Amounts are scaled by portions over persons: 150 g at 2 of 4 gives 75 g, 2 Zwiebeln at 1 of
    // 2 give 1. The stale 999 must not appear. The own group counts towards the 6 Zutaten (1 + 3 +
    // 2) but not towards the 3 Rezepte.
    for (const char* text : {"Einkauf planen", "LINSENSUPPE", "Suppe für 1 Portion", "1 Zwiebel", "NUDELSALAT",
                             "SÜSSER AUFLAUF", "Süßspeise für 2 Portionen", "75 g Mehl", "1 Ei", "WEITERE ZUTATEN",
                             "selbst hinzugefügt", "2 Kerzen", "6 Eier", "3 Rezepte", "6 Zutaten insgesamt"}) {
        EXPECT_TRUE(f.onPage(text)) << text;
    }
    EXPECT_FALSE(f.onPage("Die Planerliste ist leer"));
    EXPECT_EQ(f.state().recipeOnPlannerList.items(), (std::vector<std::int64_t>{9002, 9003, 9001}));
    EXPECT_EQ(planner.rows()[9].title, "2 Kerzen");
    EXPECT_FLOAT_EQ(planner.bottomFiller()->fill.r, DesignTokens::Orange40.R);
}

TEST(PlannerScene, ATapStrikesTheEqualRowsAndASecondUnstrikesThemWhileTheCountsStay)
{
    PlannerSceneFixture f;
    f.planFixtureRecipes();
    P1_planer& planner = f.enterPlanner();
    ASSERT_EQ(planner.rows()[5].title, "75 g Mehl");
    ASSERT_EQ(planner.rows()[6].title, "75 g Mehl");
    // Both Mehl rows stand for separate database entries, 90010 and 90011, so one tap has to write
    // both.
    f.host.tapAt(testing::centreOf(*planner.rowView(5)));
    EXPECT_TRUE(planner.strikeOf(5)->isVisible);
    EXPECT_TRUE(planner.strikeOf(6)->isVisible) << "the equal row of the same entries";
    EXPECT_FALSE(planner.strikeOf(4)->isVisible);
    EXPECT_EQ(f.entryBuy(90010), 0);
    EXPECT_EQ(f.entryBuy(90011), 0);
    EXPECT_EQ(f.entryBuy(90012), 1);
    EXPECT_TRUE(f.shows("6 Zutaten insgesamt"));

    // The second tap goes to the other row of the pair: either of them unstrikes both.
    f.host.tapAt(testing::centreOf(*planner.rowView(6)));
    EXPECT_FALSE(planner.strikeOf(5)->isVisible);
    EXPECT_EQ(f.entryBuy(90010), 1);
    EXPECT_EQ(f.entryBuy(90011), 1);
    f.host.advance(300);
    EXPECT_TRUE(f.shows("6 Zutaten insgesamt"));
}

TEST(PlannerScene, ClearingTheStruckDropsATickedOffRecipeWithItsHeader)
{
    PlannerSceneFixture f;
    f.planFixtureRecipes();
    P1_planer& planner = f.enterPlanner();
    const float firstRowY = planner.rowView(0)->y;
    // Has to come before the scrolling. It strikes the only entry of Linsensuppe, so that its
    // header goes as well.
    f.host.tapText("1 Zwiebel");
    f.scrollToEnd(planner);
    ASSERT_TRUE(f.host.tapText("nur markierte"));
    f.host.advance(100);
    EXPECT_TRUE(f.onPage("3 Rezepte")) << "the counts wait for the compaction";
    f.host.advance(500);
    EXPECT_FALSE(f.onPage("LINSENSUPPE"));
    EXPECT_FALSE(f.onPage("NUDELSALAT")) << "a recipe without entries goes too";
    EXPECT_TRUE(f.onPage("1 Rezept"));
    EXPECT_TRUE(f.onPage("5 Zutaten insgesamt"));
    EXPECT_EQ(f.plannedRecipes(), 1);
    // Rows 0 to 2 are gone, yet the header of Süßer Auflauf is still row 3: removed rows keep
    // their index and only the positions change.
    EXPECT_FLOAT_EQ(planner.rowView(3)->y, firstRowY) << "the next header took the first one's place";
    EXPECT_EQ(f.state().recipeOnPlannerList.items(), (std::vector<std::int64_t>{9002, 9003, 9001})) << "the list stays";
}

TEST(PlannerScene, ClearingAllAsksFirst)
{
    PlannerSceneFixture f;
    f.planFixtureRecipes();
    P1_planer& planner = f.enterPlanner();
    f.scrollToEnd(planner);
    ASSERT_TRUE(f.host.tapText("alle"));
    const AlertRequest* alert = f.host.platform().alerts()->current();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title, "Planerliste löschen");
    EXPECT_EQ(alert->message, "Sollen tatsächlich alle Zutaten und Rezepte von der Planerliste entfernt werden?");
    EXPECT_EQ(alert->buttons, (std::vector<std::string>{"Abbrechen", "OK"}));
    // Buttons count from 1: 1 is "Abbrechen" and leaves everything in place, 2 is "OK".
    f.host.pressAlert(1);
    f.host.advance(500);
    EXPECT_EQ(f.plannedRecipes(), 3);
    EXPECT_TRUE(f.onPage("SÜSSER AUFLAUF"));

    ASSERT_TRUE(f.host.tapText("alle"));
    f.host.pressAlert(2);
    f.host.advance(150);
    EXPECT_FALSE(f.onPage("SÜSSER AUFLAUF")) << "faded in 150 ms";
    EXPECT_FALSE(f.onPage("Die Planerliste ist leer"));
    f.host.advance(100);
    // The message appears only after the rows have faded: it is absent at 150 ms and there at 250
    // ms.
    EXPECT_TRUE(f.onPage("Die Planerliste ist leer"));
    f.host.advance(300);
    for (const char* text : {"Keine Rezepte", "auf der Planerliste", "Die Planerliste ist leer"}) {
        EXPECT_TRUE(f.shows(text)) << text; // scrolled back to the top of the page
    }
    EXPECT_FALSE(planner.buttonBlock()->isVisible);
    EXPECT_EQ(planner.bottomFiller()->fill, white);
    EXPECT_EQ(f.plannedRecipes(), 0);
    EXPECT_EQ(f.db().count("SELECT COUNT(uid) FROM olvapp_ingrediententry WHERE onplanner <> 0 OR buy <> 0"), 0);
    // Recipe entries stay in the table and lose their onplanner and buy marks; own entries, with
    // recipe 0, are deleted.
    EXPECT_EQ(f.db().count("SELECT COUNT(uid) FROM olvapp_ingrediententry WHERE recipe = 0"), 0);
}

TEST(PlannerScene, ARowStruckWhileAClearingWaitsKeepsItsPlace)
{
    PlannerSceneFixture f;
    f.planFixtureRecipes();
    P1_planer& planner = f.enterPlanner();
    f.host.tapText("1 Zwiebel");
    f.scrollToEnd(planner);
    ASSERT_TRUE(f.host.tapText("nur markierte"));
    // No time passes between the two taps, so this strike falls after the rows to clear were
    // picked and before they are compacted.
    f.host.tapAt(testing::centreOf(*planner.rowView(9))); // "2 Kerzen", while the compaction waits
    f.host.advance(600);
    EXPECT_TRUE(f.onPage("2 Kerzen"));
    EXPECT_TRUE(planner.strikeOf(9)->isVisible);
    EXPECT_FALSE(planner.rows()[9].isRemoved());
    EXPECT_EQ(f.entryBuy(90100), 0);
}

TEST(PlannerScene, LeavingWhileAClearingWaitsRunsNothingLater)
{
    PlannerSceneFixture f;
    f.planFixtureRecipes();
    f.scrollToEnd(f.enterPlanner());
    ASSERT_TRUE(f.host.tapText("nur markierte"));
    f.app().scenes().switchToScene("R1_suche", SceneTransition::slideBack, 200);
    // The first step ends inside the 200 ms transition, the second runs well past both the exit
    // and the time the compaction would have come.
    f.host.advance(100);
    f.host.advance(1000);
    EXPECT_EQ(f.onScreen(), "R1_suche");
    EXPECT_FALSE(f.app().scenes().isSceneLoaded("P1_planer")) << "unloaded once its exit is over";

    // Read here rather than assumed to be 3, since the clearing above may already have been stored
    // before the scene was left.
    const std::int64_t planned = f.plannedRecipes();
    // The planner was unloaded, so this works on a newly entered scene and not on the one from
    // above.
    f.scrollToEnd(f.enterPlanner());
    ASSERT_TRUE(f.host.tapText("alle"));
    f.app().scenes().switchToScene("R1_suche", SceneTransition::slideBack, 200);
    f.host.advance(300);
    f.host.pressAlert(2); // the answer comes after the planner is gone
    f.host.advance(500);
    EXPECT_EQ(f.plannedRecipes(), planned);
}

TEST(PlannerScene, TheSecondOfThreeHeadersOpensItsRecipePage)
{
    PlannerSceneFixture f;
    f.planFixtureRecipes();
    f.enterPlanner();
    ASSERT_TRUE(f.host.tapText("NUDELSALAT"));
    f.host.advance(300);
    EXPECT_EQ(f.onScreen(), "P6_planerrezept");
    EXPECT_EQ(f.state().recipeOnPlannerID, 9003);
    EXPECT_EQ(f.state().recipeOnPlannerLastViewedID, 9003);
    // Counts the recipes from 1 in title order, 9002, 9003, 9001.
    EXPECT_EQ(f.state().recipeOnPlannerLastViewedIndex, 2);
    EXPECT_FALSE(f.app().scenes().isSceneLoaded("P1_planer"));
}

TEST(PlannerScene, TheOwnHeaderOpensNothingAndTheWaysOnLeadOn)
{
    PlannerSceneFixture f;
    f.planFixtureRecipes();
    f.scrollToEnd(f.enterPlanner());
    // The own group has recipe 0 and therefore no recipe page to open.
    ASSERT_TRUE(f.host.tapText("WEITERE ZUTATEN"));
    f.host.advance(300);
    EXPECT_EQ(f.onScreen(), "P1_planer");
    ASSERT_TRUE(f.host.tapText("EINKAUFEN"));
    f.host.advance(300);
    EXPECT_EQ(f.onScreen(), "P4_einkauf");
    f.enterPlanner();
    f.host.advance(100);
    EXPECT_FALSE(f.app().scenes().isSceneLoaded("P2_zutaten"));
}

} // namespace
} // namespace olv
