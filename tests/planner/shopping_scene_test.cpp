/*
 * Drives the started app on a virtual clock through the shopping list: opening it, ticking off
 * items and whole categories, changing the sort order and leaving. A tick sets the buy flag in the
 * database and updates the count lines at once, then the row fades, and after a wait the rows
 * below close up. The times passed to advance are chosen to fall between these steps, so changing
 * one can move a check to the wrong side of a step.
 */
#include "planner/P5_sortierung.h"
#include "shopping_scene_fixture.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

using testing::ShoppingSceneFixture;

// What the fixture's rows give in the default order: 300 g Mehl is 100 + 50 from the recipes plus
// 150 of the own entry, and 2 EL Butter is one recipe's 1 + 1. "Kerzen" is missing because its
// unit has no row.
const std::vector<std::string> alphabetical = {"# Backzutaten", "300 g Mehl", "# Kühlregal",   "2 EL Butter",
                                               "# Obst & Gemüse", "2 Zwiebeln", "# Sonstiges", "1 Brot",
                                               "2 brot"};

TEST(ShoppingScene, TheMenuOpensTheListByCategoryWithMergedLinesAndBothCountLines)
{
    ShoppingSceneFixture f;
    f.planFixtureRecipes();
    f.host.tapAt(testing::centreOf(*f.chrome->menuSensor()));
    // The menu needs time to open before its text can be tapped.
    f.host.advance(400);
    ASSERT_TRUE(f.host.tapText("Einkaufsliste"));
    f.host.advance(400);
    ASSERT_EQ(f.onScreen(), "P4_einkauf");
    EXPECT_EQ(f.presentTitles(), alphabetical) << "a recipe's duplicate counts twice; Brot and brot stay apart";
    // The scene draws headers in capitals, while the entries keep the title as stored. Hence
    // "BACKZUTATEN" here and "# Backzutaten" in the list above.
    for (const char* text : {"Den Einkauf erledigen", "BACKZUTATEN", "KÜHLREGAL", "OBST & GEMÜSE", "300 g Mehl"}) {
        EXPECT_TRUE(f.shows(text)) << text;
    }
    P4_einkauf& shopping = f.shopping();
    EXPECT_EQ(shopping.countLine1()->text(), "5 Zutaten auf der Einkaufsliste ");
    EXPECT_EQ(shopping.countLine2()->text(), "in 4 Kategorien, alphabetisch sortiert");
    EXPECT_TRUE(shopping.sortButton()->isVisible);
    EXPECT_FLOAT_EQ(shopping.sortButton()->alpha, 1);
    EXPECT_FALSE(shopping.doneIcon()->isVisible);
}

TEST(ShoppingScene, TickingAMergedLineTicksItsRecipeAndOwnEntriesAndTheCountsDropAtOnce)
{
    ShoppingSceneFixture f;
    f.planFixtureRecipes();
    P4_einkauf& shopping = f.enterShopping();
    f.tapEntry("300 g Mehl");
    // The three entries behind the 300 g line: one from each recipe and the own one.
    for (const std::int64_t uid : {90012, 90020, 90100}) {
        EXPECT_EQ(f.entryBuy(uid), 0) << uid;
    }
    EXPECT_EQ(f.entryBuy(90010), 1);
    EXPECT_EQ(shopping.countLine1()->text(), "4 Zutaten auf der Einkaufsliste ");
    EXPECT_EQ(shopping.countLine2()->text(), "in 3 Kategorien, alphabetisch sortiert") << "the header went with it";
    // The fading header must stop taking touches at once, before it has become invisible.
    EXPECT_FALSE(shopping.entryView(0)->isHitTestable);
    // After 100 ms the item is still partly visible. After 250 ms both the item and its header,
    // which fades for longer, have to be gone.
    f.host.advance(100);
    EXPECT_GT(shopping.entryView(1)->alpha, 0) << "still fading";
    f.host.advance(150);
    EXPECT_FALSE(shopping.entryView(0)->isVisible);
    EXPECT_FALSE(shopping.entryView(1)->isVisible);

    // On the planner all three entries are struck.
    P1_planer& planner = [&f]() -> P1_planer& {
        f.app().scenes().switchToScene("P1_planer", SceneTransition::slideBack, 200);
        f.host.advance(300);
        return *dynamic_cast<P1_planer*>(f.scene("P1_planer"));
    }();
    int struckMehl = 0;
    for (std::size_t i = 0; i < planner.rows().size(); ++i) {
        if (planner.rows()[i].isEntry() && planner.rows()[i].ingredID == 117) {
            struckMehl += planner.strikeOf(i)->isVisible ? 1 : 0;
        }
    }
    // The planner is expected to keep the entries in separate rows, so the one tick on the
    // shopping list shows up as three strikes.
    EXPECT_EQ(struckMehl, 3);
    // Entering again reads the list afresh. Had the tick missed the own entry, a line of 150 g
    // Mehl would now stand first.
    f.enterShopping();
    EXPECT_EQ(f.presentTitles().front(), "# Kühlregal") << "the own entry does not come back alone";
}

TEST(ShoppingScene, FreeTextsDifferingInCaseAreTickedApart)
{
    ShoppingSceneFixture f;
    f.planFixtureRecipes();
    f.enterShopping();
    f.tapEntry("1 Brot");
    EXPECT_EQ(f.entryBuy(90101), 0);
    EXPECT_EQ(f.entryBuy(90102), 1);
    f.host.advance(500);
    // The header stays because "2 brot" is still to be bought in its category.
    EXPECT_TRUE(f.shows("SONSTIGES"));
    EXPECT_TRUE(f.shows("2 brot"));
}

TEST(ShoppingScene, TheXFadesItsItemsBeforeItsHeaderAndTicksOffWhatTheListOmits)
{
    ShoppingSceneFixture f;
    f.planFixtureRecipes();
    P4_einkauf& shopping = f.enterShopping();
    const std::size_t header = f.entryTitled("Sonstiges");
    f.tapCloseOf("Sonstiges");
    // 90103 has no line on the list, so its flag shows that the X works on the category in the
    // database and not on the visible rows alone.
    for (const std::int64_t uid : {90101, 90102, 90103}) {
        EXPECT_EQ(f.entryBuy(uid), 0) << uid;
    }
    EXPECT_EQ(shopping.countLine1()->text(), "3 Zutaten auf der Einkaufsliste ");
    EXPECT_EQ(shopping.countLine2()->text(), "in 3 Kategorien, alphabetisch sortiert");
    // At 170 ms the items' 150 ms are over and the header's 200 are not. The further 40 ms bring
    // the clock to 210, past both.
    f.host.advance(170);
    EXPECT_FALSE(shopping.entryView(header + 1)->isVisible) << "items fade in 150 ms";
    EXPECT_TRUE(shopping.entryView(header)->isVisible) << "the header in 200";
    f.host.advance(40);
    EXPECT_FALSE(shopping.entryView(header)->isVisible);
    EXPECT_EQ(f.entryBuy(90010), 1);
}

TEST(ShoppingScene, ThreeTapsWithinTheWaitCloseUpInOneMovement)
{
    ShoppingSceneFixture f;
    f.planFixtureRecipes();
    P4_einkauf& shopping = f.enterShopping();
    const std::size_t sonstiges = f.entryTitled("Sonstiges");
    // Both positions are read before the first tap, as the target is where the first header stood
    // at the start.
    const float firstY = shopping.entryView(0)->y;
    const float sonstigesY = shopping.entryView(sonstiges)->y;
    // quickTap takes no time on the virtual clock, so the taps fall at 0, 50 and 100 ms exactly.
    // Each empties a category, which takes its header along.
    f.quickTap("300 g Mehl");
    f.host.advance(50);
    f.quickTap("2 EL Butter");
    f.host.advance(50);
    f.quickTap("2 Zwiebeln");
    EXPECT_EQ(shopping.countLine1()->text(), "2 Zutaten auf der Einkaufsliste") << "each counted at once";
    EXPECT_EQ(shopping.countLine2()->text(), "");
    // This brings the clock to 200 ms, just before the first tap's wait of 210 ends.
    f.host.advance(100);
    EXPECT_FLOAT_EQ(shopping.entryView(sonstiges)->y, sonstigesY) << "nothing moves before 210 ms";
    // The first compaction closes the gaps of all three taps together, because all were ticked by
    // then. The waits of the second and third tap end at 260 and 310 ms and find nothing left to
    // close.
    f.host.advance(210); // 410 ms after the first tap, 200 after its compaction
    EXPECT_FLOAT_EQ(shopping.entryView(sonstiges)->y, firstY) << "the last header stands in the first one's place";
    const float brotY = shopping.entryView(sonstiges + 1)->y;
    f.host.advance(600);
    EXPECT_FLOAT_EQ(shopping.entryView(sonstiges)->y, firstY) << "the later compactions move nothing";
    EXPECT_FLOAT_EQ(shopping.entryView(sonstiges + 1)->y, brotY);
}

TEST(ShoppingScene, TheLastTickShowsTheDoneIconWhichOpensThePlanner)
{
    ShoppingSceneFixture f;
    f.planFixtureRecipes();
    P4_einkauf& shopping = f.enterShopping();
    f.tapCloseOf("Backzutaten");
    f.tapCloseOf("Kühlregal");
    // Two categories remain, which is enough to keep the sort button. Ticking the only item of
    // "Obst & Gemüse" leaves one, and the button starts to fade.
    EXPECT_TRUE(shopping.sortButton()->isVisible);
    f.tapEntry("2 Zwiebeln"); // the last item of its category
    EXPECT_EQ(shopping.countLine1()->text(), "2 Zutaten auf der Einkaufsliste");
    EXPECT_EQ(shopping.countLine2()->text(), "") << "one category left";
    // The checks at 100 and 250 ms lie on either side of the end of the button's fade.
    f.host.advance(100);
    EXPECT_TRUE(shopping.sortButton()->isVisible) << "fading out";
    EXPECT_LT(shopping.sortButton()->alpha, 1);
    f.host.advance(150);
    EXPECT_FALSE(shopping.sortButton()->isVisible);
    f.tapEntry("2 brot");
    EXPECT_FALSE(shopping.doneIcon()->isVisible);
    f.tapEntry("1 Brot");
    EXPECT_EQ(shopping.countLine1()->text(), "Einkauf erledigt");
    EXPECT_TRUE(shopping.doneIcon()->isVisible) << "at once, while the rows still fade";
    // entryTitled searches ticked entries too, so the row can still be found while it fades.
    EXPECT_TRUE(shopping.entryView(f.entryTitled("1 Brot"))->isVisible);
    f.host.advance(500);
    f.host.tapAt(testing::centreOf(*shopping.doneIcon()));
    f.host.advance(300);
    EXPECT_EQ(f.onScreen(), "P1_planer");
    EXPECT_EQ(f.chrome->currentTitle()->text(), "Planerliste");
}

TEST(ShoppingScene, NothingToBuyShowsTheDoneIconAndFadesTheSortButtonOut)
{
    ShoppingSceneFixture f;
    // The fixture's recipes and entries are not added here, so the list opens empty and the
    // button's fade is over by the time the scene has come in.
    P4_einkauf& shopping = f.enterShopping();
    EXPECT_TRUE(f.shows("Einkauf erledigt"));
    EXPECT_EQ(shopping.countLine2()->text(), "");
    EXPECT_TRUE(shopping.doneIcon()->isVisible);
    EXPECT_FALSE(shopping.sortButton()->isVisible);
    // The icon is placed relative to the box around the count lines, 20 below its lower edge.
    const Bounds box = shopping.countLine1()->parent()->stageBounds();
    EXPECT_FLOAT_EQ(shopping.doneIcon()->stageBounds().yMin, box.yMax + 20);
}

TEST(ShoppingScene, LeavingWhileACompactionWaitsRunsNothingLater)
{
    ShoppingSceneFixture f;
    f.planFixtureRecipes();
    P4_einkauf& shopping = f.enterShopping();
    // The last entry lies below the ticked line, so a compaction would have to move it.
    const float lastY = shopping.entryView(shopping.entries().size() - 1)->y;
    f.tapEntry("300 g Mehl");
    f.app().scenes().switchToScene("P1_planer", SceneTransition::slideBack, 200);
    // Far longer than the 210 ms wait, so a compaction still pending would have run by now.
    f.host.advance(1000);
    EXPECT_FLOAT_EQ(shopping.entryView(shopping.entries().size() - 1)->y, lastY) << "the compaction was dropped";
    f.enterShopping();
    // Two fewer than at first: the line of Mehl and the header that went with it.
    EXPECT_EQ(f.presentTitles().size(), alphabetical.size() - 2);
    f.host.advance(1000);
}

TEST(ShoppingScene, TheSortOrderRoundTrip)
{
    ShoppingSceneFixture f;
    f.planFixtureRecipes();
    f.enterShopping();
    f.host.tapAt(testing::centreOf(*f.shopping().sortButton()));
    f.host.advance(300);
    ASSERT_EQ(f.onScreen(), "P5_sortierung");
    EXPECT_TRUE(f.shows("Einkaufsliste sortieren"));
    auto* sorting = dynamic_cast<P5_sortierung*>(f.scene("P5_sortierung"));
    ASSERT_NE(sorting, nullptr);
    // The chosen order is recognised by an Image among its row's children. Returns that row's
    // index, or -1 when no row has one. The scene pointer from the first visit is used again on
    // the second, so the scene object has to live on between visits.
    const auto markedRow = [sorting] {
        for (std::size_t i = 0; i < sorting->rowViews().size(); ++i) {
            for (const DisplayObjectPtr& child : sorting->rowViews()[i]->children()) {
                if (auto image = std::dynamic_pointer_cast<Image>(child)) {
                    return static_cast<int>(i);
                }
            }
        }
        return -1;
    };
    EXPECT_EQ(markedRow(), 0) << "alphabetisch";

    ASSERT_TRUE(f.host.tapText("Supermarkt"));
    f.host.advance(300);
    ASSERT_EQ(f.onScreen(), "P4_einkauf");
    // The choice has to reach the shared state with id, column and title in step, since the list
    // and its count line depend on it.
    EXPECT_EQ(f.state().sortShoppingList.id, 1);
    EXPECT_EQ(f.state().sortShoppingList.col, "sort1");
    EXPECT_EQ(f.state().sortShoppingList.title, "Supermarkt");
    // The categories change places, while the items keep their order within each.
    EXPECT_EQ(f.presentTitles(),
              (std::vector<std::string>{"# Obst & Gemüse", "2 Zwiebeln", "# Kühlregal", "2 EL Butter", "# Backzutaten",
                                        "300 g Mehl", "# Sonstiges", "1 Brot", "2 brot"}));
    EXPECT_EQ(f.shopping().countLine2()->text(), "in 4 Kategorien, sortiert für Supermarkt");

    f.host.tapAt(testing::centreOf(*f.shopping().sortButton()));
    f.host.advance(300);
    EXPECT_EQ(markedRow(), 1) << "Supermarkt marked next time";
    // Going back chooses nothing, so the order picked earlier must still stand.
    f.host.key("back");
    f.host.advance(300);
    EXPECT_EQ(f.onScreen(), "P4_einkauf");
    EXPECT_EQ(f.state().sortShoppingList.id, 1) << "back keeps the order";
    f.host.tapAt(testing::centreOf(*f.shopping().sortButton()));
    f.host.advance(300);
    ASSERT_TRUE(f.host.tapText("Discounter"));
    f.host.advance(300);
    EXPECT_EQ(f.shopping().countLine2()->text(), "in 4 Kategorien, sortiert für Discounter");
}

} // namespace
} // namespace olv

namespace olv {
namespace {

// The parameter is the device name handed to the app fixture, which the test builds itself.
class ShoppingCompaction : public ::testing::TestWithParam<const char*> {};

TEST_P(ShoppingCompaction, TheFirstCategoryGoneBringsTheNextHeaderToItsPlace)
{
    testing::ShoppingSceneFixture f(GetParam());
    f.planFixtureRecipes();
    P4_einkauf& shopping = f.enterShopping();
    const bool tablet = f.app().device().isTablet;
    const float firstY = shopping.entryView(0)->y;
    const std::size_t next = f.entryTitled("Kühlregal");
    // From an item to the next header the distance is the item's height plus the gap above
    // headers, 25 on the tablet and 15 on the phone.
    EXPECT_FLOAT_EQ(shopping.entryView(next)->y - shopping.entryView(1)->y,
                    shopping.entries()[1].itemHeight + (tablet ? 25 : 15));
    EXPECT_NEAR(shopping.entries()[1].itemHeight, tablet ? 50 : 36, 2);
    f.tapCloseOf("Backzutaten");
    f.host.advance(450);
    // 450 ms cover the wait and the movement. On the tablet a removed header takes 3 more than the
    // space it filled, so the next one ends 3 above the old place. On the phone the two are equal.
    EXPECT_FLOAT_EQ(shopping.entryView(next)->y, firstY - (tablet ? 3 : 0));
    // The distance from the middle of the row to the middle of its text, positive when the text
    // sits lower.
    const float textMiddle = [&] {
        const Bounds row = shopping.entryView(next + 1)->stageBounds();
        const auto text = f.host.findText("2 EL Butter");
        return (text->visible.yMin + text->visible.yMax) / 2 - (row.yMin + row.yMax) / 2;
    }();
    EXPECT_NEAR(textMiddle, tablet ? 6 : 2, 1.5) << "the item's text sits below the row's middle";
}

// A TEST_P runs just for the values given here, so a further device has to be added to this list.
INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, ShoppingCompaction, ::testing::Values("iphone", "ipad"));

} // namespace
} // namespace olv
