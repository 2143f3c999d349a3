/*
 * Checks a page built by PageScroller: its resting position and heights, and how it shares touches
 * with a button on it. build places a button and one block, finishes the page and puts its view on
 * the stage; tests then compare the layout with the design tokens or move a Finger from the
 * button. Scroll events that end a touch are collected in ends, where a swipe shows up and a tap
 * does not.
 */
#include "platform/display/shapes.h"
#include "shell/support/app_fixture.h"
#include "shell/support/finger.h"
#include "shell/touch/hand_over_touch.h"
#include "shell/touch/page_scroller.h"
#include "shell/touch/page_swipe.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

using testing::AppFixture;
using testing::centreOf;
using testing::Finger;

struct Page : ::testing::Test {
    AppFixture f;
    GroupPtr view = std::make_shared<Group>();
    std::vector<ScrollEvent> ends;

    // A page of a button 200 × 40 at its first line and `contentHeight` below it.
    RectPtr button = std::make_shared<Rect>(200.0f, 40.0f);

    std::unique_ptr<PageScroller> build(float contentHeight)
    {
        auto page = std::make_unique<PageScroller>(
            *view, f.app->loop(), f.host.platform().touches(), f.app->design(), f.host.platform().contentArea(),
            PageScrollerSpec{.background = white,
                             .topArea = rgb255(227, 241, 209),
                             .bottomFiller = rgb255(199, 227, 162),
                             .listener = [this](const ScrollEvent& e) {
                                 if (e.phase == ScrollPhase::ended) {
                                     ends.push_back(e);
                                 }
                             }});
        button->x = 60.0f;
        // The button takes the first 40 of the page, so the content is contentHeight + 40 high:
        // 2040 for a page built with 2000.
        page->place(button, 40.0f);
        page->place(std::make_shared<Rect>(280.0f, contentHeight), contentHeight);
        page->finish();
        f.host.platform().stage().root().insertAt(1, view); // above the scene layer, beneath the bar
        return page;
    }
};

TEST_F(Page, AtRestTheFirstLineSitsBelowTheBarAndThePageIsAtLeastOneScreen)
{
    // 60 + 40 = 100 of content is far less than a screen, so the minimum height applies.
    auto page = build(60.0f);
    const DesignTokens& d = f.app->design();
    const float height = f.host.platform().contentArea().height;
    ScrollView& scroller = page->scrollView();
    EXPECT_FLOAT_EQ(scroller.viewHeight(), height);
    // At rest the offset is negative: the page is moved down by the margin that keeps its start
    // clear of the bar.
    EXPECT_FLOAT_EQ(scroller.contentOffset(), -d.scrollerMargin.top);
    // The first line of content, on the screen.
    const DisplayObject& first = *page->content().children()[1];
    EXPECT_FLOAT_EQ(first.stageBounds().yMin, d.StatusBarHeight + d.NavBarHeight + d.screenPadding.top);
    // One screen at least: the filler starts a visible screen below the bar's edge.
    EXPECT_FLOAT_EQ(scroller.contentHeight(),
                    d.scrollerLayout.LayoutStart + d.visibleScreenHeight + d.scrollerLayout.bottomOffset);
    EXPECT_FLOAT_EQ(scroller.bottomOffset(), scroller.topOffset()); // it does not scroll
}

TEST_F(Page, ALongPageEndsWithTheFiller)
{
    auto page = build(2000.0f);
    const DesignTokens& d = f.app->design();
    EXPECT_FLOAT_EQ(page->scrollView().contentHeight(), d.scrollerLayout.ContentStart + 2040.0f +
                                                            d.scrollerLayout.bottomOffset);
    // The coloured area at the top is the first child and the filler the last, with the placed
    // content in between.
    const auto& children = page->content().children();
    const auto& filler = dynamic_cast<const Rect&>(*children.back());
    EXPECT_FLOAT_EQ(filler.y, d.scrollerLayout.ContentStart + 2040.0f);
    EXPECT_EQ(filler.fill, rgb255(199, 227, 162));
    const auto& top = dynamic_cast<const Rect&>(*children.front());
    EXPECT_FLOAT_EQ(top.height(), d.scrollerLayout.LayoutStart);
}

TEST_F(Page, ASwipeThatBeginsOnAButtonTurnsThePageWithoutTheButtonsAction)
{
    auto page = build(2000.0f);
    int actions = 0;
    handOverTouch(button, f.host.platform().touches(), {.release = [&actions] { ++actions; }});

    Finger finger(f.host, 1000);
    const Point start = centreOf(*button);
    finger.down(start);
    finger.moveBy(-11, 0); // beyond 10: the page takes the touch
    EXPECT_EQ(f.host.platform().touches().focusOf(1000), page->scrollViewPtr());
    // moveBy counts from the start of the touch, not from the last report, so the finger ends 90
    // to the left; a screen 320 wide asks for more than 80.
    finger.moveBy(-90, 20);
    finger.up({start.x - 90, start.y + 20});
    EXPECT_EQ(actions, 0);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_FLOAT_EQ(ends[0].xStart, start.x); // the start point of the touch on the button
    EXPECT_EQ(swipeDirectionOf(ends[0], f.state()), SwipeDirection::forward);
}

TEST_F(Page, ATapOnAButtonActsOnce)
{
    auto page = build(2000.0f);
    int presses = 0;
    int actions = 0;
    handOverTouch(button, f.host.platform().touches(),
                  {.press = [&presses] { ++presses; }, .release = [&actions] { ++actions; }});
    Finger finger(f.host, 1000);
    finger.down(centreOf(*button));
    // Exactly 10 on each axis is not yet beyond the limit, though the diagonal is about 14, so the
    // touch remains a tap.
    finger.moveBy(10, -10);
    finger.cancel(centreOf(*button)); // a cancelled touch acts like a lifted finger
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(actions, 1);
    // The page never took the touch, so it has no end to report.
    EXPECT_TRUE(ends.empty());
}

} // namespace
} // namespace olv
