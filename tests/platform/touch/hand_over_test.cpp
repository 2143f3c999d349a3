/*
 * Exercises passing a touch from a control to the scroll view around it. HoldingButton focuses the
 * touch on began and calls handOver once the finger has moved beyond a distance, while the
 * HandOver fixture places such a button in a page and records what the page's listener hears. The
 * tests send down, move and up through the stage and then compare the button's flags, the focus of
 * the touch id and the recorded events. Tests with a page must call build before the first touch,
 * since it attaches the listener and puts the page on the stage.
 */
#include "platform/display/shapes.h"
#include "platform/widgets/scroll_view.h"
#include "platform/stage_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace olv {
namespace {

// A control that holds a touch while it looks like a tap and hands it over once it
// turns into a drag, as the app's buttons inside pages do.
struct HoldingButton {
    RectPtr rect = std::make_shared<Rect>(100.0f, 40.0f);
    bool holding = false;
    bool handedOver = false;
    int actions = 0;
    // Must stay 0 after a hand-over: once the focus has left, a later move or lift that still came
    // here would be counted.
    int reportsWhileNotHolding = 0;

    void attach(TouchDispatcher& touches, float distance)
    {
        // The lambda captures this and not the shared rect, so the rect does not own itself
        // through its listener. The button must therefore stay at its address while touches
        // arrive.
        rect->touchListener = [this, &touches, distance](const TouchEvent& e) {
            if (!holding && e.phase != TouchPhase::began) {
                ++reportsWhileNotHolding;
                return true;
            }
            switch (e.phase) {
            case TouchPhase::began:
                touches.setFocus(rect, e.id);
                holding = true;
                break;
            case TouchPhase::moved:
                // Each axis is compared on its own with the start point, and strictly: with
                // distance 10 a move of (10, 10) still holds, while (11, 0) hands over.
                if (std::abs(e.x - e.xStart) > distance || std::abs(e.y - e.yStart) > distance) {
                    // Cleared whatever handOver answers, so the control lets go even when nobody
                    // takes the touch.
                    holding = false;
                    handedOver = touches.handOver(*rect, e);
                }
                break;
            case TouchPhase::ended:
            case TouchPhase::cancelled:
                holding = false;
                // Lift and cancel both count, so actions staying 0 shows that neither arrived
                // while the button held the touch.
                ++actions;
                break;
            }
            return true;
        };
    }
};

struct HandOver : testing::StageFixture {
    // loop and touches belong to the base fixture, which is constructed first, so this member can
    // use them.
    ScrollViewPtr page = std::make_shared<ScrollView>(loop, touches, ScrollViewOptions{.width = 320, .height = 480});
    HoldingButton button;
    std::vector<ScrollEvent> pageEvents;

    void build(float distance)
    {
        page->setContentHeight(2000.0f);
        page->setListener([this](const ScrollEvent& e) { pageEvents.push_back(e); });
        // With its size of 100 by 40 the button covers x 100 to 200 and y 200 to 240, so a finger
        // at (150, 220) lands in its middle.
        button.rect->x = 100.0f;
        button.rect->y = 200.0f;
        button.attach(touches, distance);
        page->content().insert(button.rect);
        stage.root().insert(page);
    }
};

struct Threshold {
    float distance;
    float dx;
    float dy;
    bool handsOver;
};

TEST_F(HandOver, AMoveOfExactlyTheDistanceHoldsOneUnitMoreHandsOver)
{
    const Threshold cases[] = {
        {10, 10, 10, false}, {10, 11, 0, true},  {10, 0, 11, true},  {10, -11, 0, true},
        {20, 20, 20, false}, {20, 21, 0, true},  {20, 0, -21, true}, {20, -20, -20, false},
    };
    for (const Threshold& c : cases) {
        SCOPED_TRACE(::testing::Message() << "distance " << c.distance << " move " << c.dx << "," << c.dy);
        // Assigning in place keeps the button's address but gives it a new rect and cleared flags,
        // so nothing carries over from the case before.
        button = HoldingButton{};
        pageEvents.clear();
        // The old page has to leave the stage before the pointer is replaced, or it would stay
        // there alongside the new one.
        stage.root().removeAll();
        page = std::make_shared<ScrollView>(loop, touches, ScrollViewOptions{.width = 320, .height = 480});
        build(c.distance);

        down(150, 220);
        move(150 + c.dx, 220 + c.dy);
        EXPECT_EQ(button.handedOver, c.handsOver);
        EXPECT_EQ(button.holding, !c.handsOver);
        // Both branches are cast because the conditional operator needs one common type, and the
        // two shared pointers differ.
        EXPECT_EQ(touches.focusOf(1), c.handsOver ? DisplayObjectPtr(page) : DisplayObjectPtr(button.rect));
        up(150 + c.dx, 220 + c.dy);
        EXPECT_EQ(button.actions, c.handsOver ? 0 : 1);
        wait(1000);
    }
}

TEST_F(HandOver, ThePageScrollsWithTheFingerAndHearsTheRestWithTheOriginalStartPoint)
{
    build(10.0f);
    down(150, 220);
    move(150, 209); // 11 up: handed over here
    ASSERT_TRUE(button.handedOver);
    move(90, 150);
    move(60, 140);
    up(60, 140);

    ASSERT_GE(pageEvents.size(), 3u);
    EXPECT_EQ(pageEvents.front().phase, ScrollPhase::began);
    EXPECT_EQ(pageEvents.back().phase, ScrollPhase::ended);
    for (const ScrollEvent& e : pageEvents) {
        if (e.phase == ScrollPhase::reachedTop || e.phase == ScrollPhase::reachedBottom) {
            continue;
        }
        // The hand-over happens at y 209, yet the page's reports carry 220, where the finger first
        // went down.
        EXPECT_FLOAT_EQ(e.xStart, 150.0f);
        EXPECT_FLOAT_EQ(e.yStart, 220.0f);
    }
    EXPECT_FLOAT_EQ(pageEvents.back().x, 60.0f);
    // The content followed the finger from the hand-over point: 209 → 140.
    EXPECT_FLOAT_EQ(page->contentOffset(), -69.0f);
    EXPECT_EQ(button.actions, 0);
    EXPECT_EQ(button.reportsWhileNotHolding, 0); // the rest went to the page alone
}

TEST_F(HandOver, ALockedPageTakesNothingAndTheControlJustLetsGo)
{
    build(10.0f);
    page->setLocked(true);
    down(150, 220);
    // 70 units are well beyond the distance of 10, so the button does call handOver. It returns
    // false, and the touch ends up with no holder.
    move(150, 150);
    EXPECT_FALSE(button.handedOver);
    EXPECT_FALSE(button.holding);
    EXPECT_EQ(touches.focusOf(1), nullptr);
    // Taken after the refused hand-over, so the last check compares just the later move and lift.
    const std::size_t heard = pageEvents.size();
    move(150, 100);
    up(150, 100);
    EXPECT_EQ(button.actions, 0);
    EXPECT_FLOAT_EQ(page->contentOffset(), 0.0f);
    EXPECT_EQ(pageEvents.size(), heard); // the page never held the touch
}

TEST_F(HandOver, AControlOutsideAnyScrollViewLetsGo)
{
    button.attach(touches, 10.0f);
    stage.root().insert(button.rect);
    down(150, 20);
    move(170, 20);
    EXPECT_FALSE(button.handedOver);
    EXPECT_EQ(touches.focusOf(1), nullptr);
}

TEST_F(HandOver, ReleasingAllHeldTouchesAtOnce)
{
    auto a = std::make_shared<Rect>(50.0f, 50.0f);
    auto b = std::make_shared<Rect>(50.0f, 50.0f);
    // Places b at x 100 to 150, clear of a at 0 to 50, so the two fingers each hit their own rect.
    b->x = 100.0f;
    int aReports = 0;
    a->touchListener = [&](const TouchEvent& e) {
        ++aReports;
        touches.setFocus(a, e.id);
        return true;
    };
    b->touchListener = [&](const TouchEvent& e) {
        touches.setFocus(b, e.id);
        return true;
    };
    stage.root().insert(a);
    stage.root().insert(b);
    down(10, 10, 1);
    down(110, 10, 2);
    EXPECT_EQ(touches.focusOf(1), a);
    EXPECT_EQ(touches.focusOf(2), b);
    touches.releaseAllFocus();
    EXPECT_EQ(touches.focusOf(1), nullptr);
    EXPECT_EQ(touches.focusOf(2), nullptr);
    move(300, 300, 1); // nothing lies there: the report reaches nobody
    EXPECT_EQ(aReports, 1);
}

} // namespace
} // namespace olv
