// The golden rules list and the rule pages, on the started app.

#include "knowledge/knowledge_app.h"

#include "shell/chrome/tab_bar.h"

#include <gtest/gtest.h>

#include <set>

namespace olv {
namespace {

using testing::Finger;
using testing::KnowledgeApp;
using testing::centreOf;

// The tests of this fixture begin on the list reached through the menu. A wrong page fails the
// ASSERT in SetUp, and googletest then skips the test body.
struct RulesList : ::testing::Test {
    KnowledgeApp f;

    void SetUp() override
    {
        f.startPastTitle();
        f.openFromMenu("Goldene Regeln");
        ASSERT_EQ(f.onScreen(), "G1_regelnstart");
    }

    Point rowTitle(const std::string& title) { return centreOf(*f.textOf("G1_regelnstart", title)); }
};

TEST_F(RulesList, TheMenuOpensTheHeadingAndTenRows)
{
    EXPECT_EQ(f.navTitle(), "Goldene Regeln");
    EXPECT_TRUE(f.host.findText("10 goldene Regeln,\num Lebensmittelabfälle\nzu vermeiden"));
    EXPECT_TRUE(f.host.findText("EINKAUFSZETTEL BENUTZEN"));
    EXPECT_TRUE(f.textOf("G1_regelnstart", "REGELMÄSSIG KONTROLLIEREN"));
    EXPECT_EQ(f.allImagesOf("G1_regelnstart", "icon_regeln_liste_").size(), 10u);
    EXPECT_EQ(f.allImagesOf("G1_regelnstart", "images/icon_regeln_liste_10.png").size(), 1u);
}

// A move of exactly the hand-over distance still opens the rule; one unit more scrolls.
TEST_F(RulesList, ARowHandsItsTouchToTheListBeyondTwentyUnits)
{
    const struct {
        float dy;
        bool opens;
    } moves[] = {{20.0f, true}, {-20.0f, true}, {21.0f, false}, {-21.0f, false}};
    for (const auto& m : moves) {
        SCOPED_TRACE(m.dy);
        // An opened rule leaves the list and changes the state, so each move gets an app of its
        // own and the fixture's f stays out of it.
        KnowledgeApp g;
        g.startPastTitle();
        g.openFromMenu("Goldene Regeln");
        const Point start = centreOf(*g.textOf("G1_regelnstart", "PACKUNGSGRÖSSE BEACHTEN"));
        Finger finger(g.host, 77);
        finger.down(start);
        g.host.advance(50);
        finger.moveBy(0.0f, m.dy);
        g.host.advance(50);
        finger.up({start.x, start.y + m.dy});
        g.host.advance(600);
        EXPECT_EQ(g.onScreen(), m.opens ? "G2_regelndetail" : "G1_regelnstart");
        if (m.opens) {
            EXPECT_EQ(g.state().ruleSceneID, 3);
            EXPECT_EQ(g.state().navPath2.back(), (NavPathEntry{"G1_regelnstart", 0}));
        }
    }
}

TEST_F(RulesList, ACancelledTouchOpensTheRuleLikeARelease)
{
    Finger finger(f.host, 78);
    const Point start = rowTitle("ZEIT NEHMEN");
    finger.down(start);
    f.host.advance(50);
    finger.cancel(start);
    f.host.advance(600);
    EXPECT_EQ(f.onScreen(), "G2_regelndetail");
    EXPECT_EQ(f.state().ruleSceneID, 2);
}

TEST_F(RulesList, AHorizontalSwipeChangesNothing)
{
    // Both travels of 200 are well beyond the 80 that turn a rule page, so the list passes only by
    // ignoring sideways swipes.
    f.swipe({280, 300}, -200, 0);
    f.swipe({40, 300}, 200, 0);
    EXPECT_EQ(f.onScreen(), "G1_regelnstart");
}

// The year is that of the build: a list built on New Year's Eve keeps it while loaded.
TEST_F(RulesList, TheYearOnRuleSevenIsThatOfTheBuild)
{
    EXPECT_TRUE(f.textOf("G1_regelnstart", "2026"));
    f.host.platform().setLocalDate(LocalDate{2027, 1, 1});
    // Leaves for rule two and returns without unloading the list, so the page built in 2026 is
    // shown again after the date has moved on.
    ASSERT_TRUE(f.host.tapText("ZEIT NEHMEN"));
    f.host.advance(600);
    f.back();
    ASSERT_EQ(f.onScreen(), "G1_regelnstart");
    EXPECT_TRUE(f.textOf("G1_regelnstart", "2026"));
    EXPECT_FALSE(f.textOf("G1_regelnstart", "2027"));

    // Built anew, the list shows the new year.
    f.openFromMenu("Lexikon");
    // Unloaded only once another page is on screen; the next visit then has to build the list and
    // read the date again.
    f.app().scenes().unloadScene("G1_regelnstart");
    f.openFromMenu("Goldene Regeln");
    EXPECT_TRUE(f.textOf("G1_regelnstart", "2027"));
}

TEST(RulesListSizes, PhoneAndTabletRows)
{
    const struct {
        const char* device;
        float rowHeight;
        float numberSize;
    } devices[] = {{"iphone", 64, 42}, {"ipad", 68, 46}};
    for (const auto& d : devices) {
        SCOPED_TRACE(d.device);
        KnowledgeApp f(d.device);
        f.startPastTitle();
        f.go("G1_regelnstart");
        const TextPtr one = f.textOf("G1_regelnstart", "1");
        const TextPtr two = f.textOf("G1_regelnstart", "2");
        ASSERT_TRUE(one && two);
        EXPECT_FLOAT_EQ(one->style().size, d.numberSize);
        // The line between rows stays 2 units on a tablet but follows the content scale on a
        // phone: the tablet pitch is 68 + 2 = 70, the phone's 64 + 2 * scale.
        const float line = f.app().device().isTablet ? 2.0f : 2.0f * f.app().platform().contentArea().scale;
        EXPECT_NEAR(two->y - one->y, d.rowHeight + line, 0.01f);
    }
}

struct RulePage : ::testing::Test {
    KnowledgeApp f;

    void SetUp() override { f.startPastTitle(); }

    // Sets the number before the page is entered, since the page settles its rule and title while
    // it is built. An empty number stands for no rule chosen.
    void openRule(std::optional<int> number)
    {
        f.go("G1_regelnstart");
        f.state().ruleSceneID = number;
        f.go("G2_regelndetail");
    }
};

TEST_F(RulePage, ANumberOutsideTheRulesShowsRuleOneUnderThePlainTitle)
{
    // No number at all, and values just outside the valid range 1 to 10. The -99 below only labels
    // the empty case in a failure message.
    for (const std::optional<int> number : {std::optional<int>(), std::optional<int>(0), std::optional<int>(-1),
                                            std::optional<int>(11)}) {
        SCOPED_TRACE(number.value_or(-99));
        KnowledgeApp g;
        g.startPastTitle();
        g.go("G1_regelnstart");
        g.state().ruleSceneID = number;
        g.go("G2_regelndetail");
        EXPECT_EQ(g.navTitle(), "Goldene Regel");
        // The page writes the corrected number back, so the history entry made on leaving carries
        // 1 rather than the value it was given.
        EXPECT_EQ(g.state().ruleSceneID, 1);
        EXPECT_TRUE(g.host.findText("Einkaufszettel benutzen"));
        EXPECT_TRUE(g.host.findText("zum Einkaufsplaner"));
        g.go("M1_mehrstart");
        EXPECT_EQ(g.state().navPath2.back(), (NavPathEntry{"G2_regelndetail", 1}));
    }
}

TEST_F(RulePage, RuleSevenWithItsNumberInTheTitleAndTodaysDate)
{
    f.host.platform().setLocalDate(LocalDate{2026, 3, 5});
    openRule(7);
    EXPECT_EQ(f.navTitle(), "Goldene Regel 7");
    EXPECT_TRUE(f.host.findText("Haltbarkeit beachten"));
    EXPECT_TRUE(f.textOf("G2_regelndetail", "5.3.\n2026"));
    EXPECT_EQ(f.allImagesOf("G2_regelndetail", "images/icon_regeln_detail_7.png").size(), 1u);
    EXPECT_FALSE(f.textOf("G2_regelndetail", "zum Einkaufsplaner"));
}

TEST_F(RulePage, OnlyRuleOneHasThePlannerButtonAndOnlySevenTheDate)
{
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        KnowledgeApp g;
        g.startPastTitle();
        g.go("G1_regelnstart");
        g.state().ruleSceneID = n;
        g.go("G2_regelndetail");
        // Rule one has the button in place of a picture, so the picture count drops to 0 exactly
        // where the button appears.
        EXPECT_EQ(g.textOf("G2_regelndetail", "zum Einkaufsplaner") != nullptr, n == 1);
        EXPECT_EQ(g.allImagesOf("G2_regelndetail", "icon_regeln_detail_").size(), n == 1 ? 0u : 1u);
        EXPECT_EQ(g.textOf("G2_regelndetail", "14.3.\n2026") != nullptr, n == 7);
    }
}

// A swipe to the left goes on by one, to the right back by one, and the ends join: 10 to 1, then 1
// to 10, then 9. The rules share two scene names, and a turn goes to the name not on screen.
TEST_F(RulePage, SwipesWrapAndAlternateTheTwoNames)
{
    openRule(10);
    const Point middle{160, 300};
    f.swipe(middle, -120, 0);
    EXPECT_EQ(f.onScreen(), "G2_regelndetail2");
    EXPECT_EQ(f.state().ruleSceneID, 1);
    EXPECT_EQ(f.navTitle(), "Goldene Regel 1");
    f.swipe(middle, 120, 0);
    EXPECT_EQ(f.onScreen(), "G2_regelndetail");
    EXPECT_EQ(f.state().ruleSceneID, 10);
    f.swipe(middle, 120, 0);
    EXPECT_EQ(f.onScreen(), "G2_regelndetail2");
    EXPECT_EQ(f.state().ruleSceneID, 9);
    EXPECT_TRUE(f.host.findText("Maßvoll bestellen"));
}

TEST_F(RulePage, ATravelOfExactlyTheThresholdsDoesNothing)
{
    openRule(4);
    // The sideways travel has to exceed x and the vertical one has to stay under y, both strictly.
    // With x = 80, a travel of 80 does nothing, 81 with exactly y does nothing either, and 81 with
    // y - 0.5 turns from rule 4 to 5.
    const float x = static_cast<float>(f.state().swipeSensorX);
    const float y = static_cast<float>(f.state().swipeSensorY);
    EXPECT_FLOAT_EQ(x, 80.0f);
    f.swipe({200, 300}, -x, 0);
    f.swipe({200, 300}, -(x + 1), y);
    EXPECT_EQ(f.onScreen(), "G2_regelndetail");
    EXPECT_EQ(f.state().ruleSceneID, 4);
    f.swipe({200, 300}, -(x + 1), y - 0.5f);
    EXPECT_EQ(f.onScreen(), "G2_regelndetail2");
    EXPECT_EQ(f.state().ruleSceneID, 5);
}

TEST_F(RulePage, ASwipeThereAndBackLeavesTheHistoryAsBefore)
{
    f.openFromMenu("Goldene Regeln");
    ASSERT_TRUE(f.host.tapText("PACKUNGSGRÖSSE BEACHTEN"));
    f.host.advance(600);
    // Taken on rule 3 right after it was opened from the list. Going to 4 and back must leave no
    // extra steps, or the single back() below would end on a rule.
    const auto before = f.state().navPath2;
    f.swipe({200, 300}, -150, 0);
    EXPECT_EQ(f.state().ruleSceneID, 4);
    f.swipe({100, 300}, 150, 0);
    EXPECT_EQ(f.state().ruleSceneID, 3);
    EXPECT_EQ(f.onScreen(), "G2_regelndetail");
    EXPECT_EQ(f.state().navPath2, before);
    f.back();
    EXPECT_EQ(f.onScreen(), "G1_regelnstart");
    EXPECT_TRUE(f.host.findText("10 goldene Regeln,\num Lebensmittelabfälle\nzu vermeiden"));
}

TEST_F(RulePage, TheBackKeyLeadsFromEitherNameToTheList)
{
    openRule(2);
    f.swipe({200, 300}, -150, 0);
    ASSERT_EQ(f.onScreen(), "G2_regelndetail2");
    // The key goes straight to the list from the swiped-to rule 3, while back() steps through the
    // swiped rules one at a time, as the test EachBuildReplacesThePageBefore shows.
    f.host.key("back");
    f.host.advance(600);
    EXPECT_EQ(f.onScreen(), "G1_regelnstart");
}

TEST_F(RulePage, ThePlannerButtonOpensThePlannerButADragScrolls)
{
    openRule(1);
    const Point button = centreOf(*f.textOf("G2_regelndetail", "zum Einkaufsplaner"));
    Finger finger(f.host, 55);
    finger.down(button);
    f.host.advance(50);
    finger.moveBy(0, -11);
    f.host.advance(50);
    finger.up({button.x, button.y - 11});
    f.host.advance(600);
    EXPECT_EQ(f.onScreen(), "G2_regelndetail");

    f.host.tapAt(button);
    f.host.advance(100);
    EXPECT_TRUE(f.app().scenes().isTransitioning());
    f.host.advance(500);
    EXPECT_EQ(f.onScreen(), "P1_planer");
    EXPECT_EQ(f.chrome->tabBar()->selectedTab(), 4);
    EXPECT_EQ(f.navTitle(), "Planerliste");
}

// Entering a loaded page again (the back button onto it) replaces its page.
TEST_F(RulePage, EachBuildReplacesThePageBefore)
{
    openRule(5);
    f.swipe({200, 300}, -150, 0);
    f.swipe({200, 300}, -150, 0); // on G2_regelndetail again, rule 7, loaded afresh
    ASSERT_EQ(f.onScreen(), "G2_regelndetail");
    // Rule 7 goes back to 6 under the other name and then to 5, which enters G2_regelndetail again
    // after it held rule 7. A page added instead of replaced would give two pages and six texts.
    f.back();
    f.back();
    EXPECT_EQ(f.state().ruleSceneID, 5);
    EXPECT_EQ(f.onScreen(), "G2_regelndetail");
    EXPECT_EQ(f.pagesOf("G2_regelndetail").size(), 1u);
    EXPECT_EQ(f.textsOf("G2_regelndetail").size(), 3u); // number, name, text
    EXPECT_TRUE(f.host.findText("Richtig kühlen"));
}

// With the fixed seed of the test platform the builds of one rule use each place.
TEST_F(RulePage, ThePicturesPlaceIsDrawnAnewOnEveryBuild)
{
    std::set<float> places;
    openRule(3);
    // One round turns to rule 4 and back, so rule 3 is built again each time; twelve rounds leave
    // room for the three places to come up.
    for (int i = 0; i < 12; ++i) {
        f.swipe({200, 300}, -150, 0);
        f.swipe({100, 300}, 150, 0);
        const auto pictures = f.allImagesOf(f.onScreen(), "icon_regeln_detail_3");
        ASSERT_EQ(pictures.size(), 1u);
        places.insert(pictures[0]->x);
    }
    const float left = f.app().design().screenPadding.left;
    const float width = f.app().design().layoutWidth;
    // The places are the left edge, the middle and the right edge for a picture 100 wide: a width
    // of 300 would give left, left + 100 and left + 200. Comparing whole sets also fails on a
    // missing place or a fourth one.
    EXPECT_EQ(places, (std::set<float>{left, left + (width - 100) / 2, left + width - 100}));
}

} // namespace
} // namespace olv
