/*
 * Checks a tab bar that keeps a selection but is not shown and takes no touches. The HiddenTabBar
 * tests call a bar of their own on the app's stage, while the last test goes through the chrome,
 * where the calls have no effect until createTabBar has run.
 */
#include "shell/chrome/tab_bar.h"
#include "shell/support/app_fixture.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

using testing::AppFixture;

struct HiddenTabBar : ::testing::Test {
    AppFixture f;
    // Built from parts of f, so it has to be declared after f.
    TabBar bar{f.host.platform().stage().root(), f.host.platform().textEngine(), f.app->design(),
               f.host.platform().contentArea().width, f.host.platform().contentArea().height};

    // Asks all five tabs instead of stopping at the first hit, so that two tabs marked at once
    // would show up.
    std::vector<int> marked() const
    {
        std::vector<int> tabs;
        for (int t = 1; t <= 5; ++t) {
            if (bar.isMarked(t)) {
                tabs.push_back(t);
            }
        }
        return tabs;
    }
};

TEST_F(HiddenTabBar, StartsWithoutASelectionAndStartUpSelectsTheFirstTab)
{
    EXPECT_FALSE(bar.selectedTab());
    bar.TabBarSetStart(3); // whatever n is
    EXPECT_EQ(bar.selectedTab(), 1);
    EXPECT_EQ(marked(), std::vector<int>{1});
}

TEST_F(HiddenTabBar, SetButton)
{
    bar.TabBarSetStart(1);
    struct Step {
        int n;
        std::optional<int> selected;
        std::vector<int> marked;
    };
    // The steps run on one bar, each starting from the state before it. 6 and -1 are out of range
    // and leave tab 4 selected, while 0 is accepted as a selection that marks no tab.
    const Step steps[] = {
        {4, 4, {4}}, {4, 4, {4}}, {6, 4, {4}}, {-1, 4, {4}}, {0, 0, {}}, {2, 2, {2}}, {5, 5, {5}},
    };
    for (const Step& s : steps) {
        bar.TabBarSetButton(s.n);
        EXPECT_EQ(bar.selectedTab(), s.selected) << s.n;
        EXPECT_EQ(marked(), s.marked) << s.n;
    }
}

TEST_F(HiddenTabBar, IsNeverSeenAndNeverTouched)
{
    bar.TabBarSetStart(1);
    bar.TabBarHide();
    EXPECT_FLOAT_EQ(bar.group()->alpha, 0.0f);
    EXPECT_FALSE(bar.group()->isShownOnStage());
    for (const TabBarTab& tab : tabBarTabs) {
        EXPECT_FALSE(f.host.findText(tab.label)) << tab.label;
    }
    // The bottom of the screen belongs to whatever lies beneath.
    const ContentArea& area = f.host.platform().contentArea();
    // Samples a row 2 above the lower edge, every 30 from x = 5. Hitting nothing is fine too; only
    // a child of the bar would fail.
    for (float x = 5.0f; x < area.width; x += 30.0f) {
        const DisplayObjectPtr hit = f.host.platform().touches().hitTest({x, area.height - 2.0f});
        for (const DisplayObjectPtr& child : bar.group()->children()) {
            EXPECT_NE(hit, child);
        }
    }
    EXPECT_FLOAT_EQ(f.app->design().TabBarHeight, 0.0f);
}

} // namespace
} // namespace olv

namespace olv {
namespace {

TEST(NavigationBarTabBar, IsBuiltByStartUpAndIgnoresCallsBefore)
{
    testing::AppFixture f;
    f.chrome->TabBarSetStart(1);
    f.chrome->TabBarSetButton(4);
    f.chrome->TabBarHide();
    EXPECT_EQ(f.chrome->tabBar(), nullptr);

    f.chrome->createTabBar();
    // The start call is repeated because the one above came before the bar existed and selected
    // nothing.
    f.chrome->TabBarSetStart(1);
    f.chrome->TabBarSetButton(4); // as the first golden rule does before it opens the planner
    ASSERT_NE(f.chrome->tabBar(), nullptr);
    EXPECT_EQ(f.chrome->tabBar()->selectedTab(), 4);
    EXPECT_FALSE(f.chrome->tabBar()->group()->isShownOnStage());
}

} // namespace
} // namespace olv
