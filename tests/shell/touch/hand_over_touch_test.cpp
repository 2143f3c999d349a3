/*
 * Checks what becomes of a touch that begins on a button and travels too far to be a tap. Beyond
 * the hand-over distance the button undoes its press and either lets the touch go or passes it to
 * the scroll view around it. Each test picks one of the two with wire, sends touches and compares
 * the counts.
 */
#include "platform/display/shapes.h"
#include "platform/stage_fixture.h"
#include "platform/widgets/scroll_view.h"
#include "shell/touch/hand_over_touch.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

// Two buttons side by side in a scroll view, each counting its presses, undos and actions.
struct Buttons : testing::StageFixture {
    struct Counts {
        int press = 0, dragAway = 0, release = 0;
    };
    ScrollViewPtr list = std::make_shared<ScrollView>(loop, touches, ScrollViewOptions{.width = 320, .height = 400});
    RectPtr a = std::make_shared<Rect>(100.0f, 40.0f);
    RectPtr b = std::make_shared<Rect>(100.0f, 40.0f);
    Counts countsA, countsB;

    // SetUp leaves the buttons without touch handling, so a test calls this before it sends
    // touches. The hooks keep references to the counts, which live in the fixture.
    void wire(BeyondDistance beyond)
    {
        const auto hooks = [](Counts& c, BeyondDistance how) {
            return HandOverTouch{.handOverDistance = 10.0f,
                                 .beyond = how,
                                 .press = [&c] { ++c.press; },
                                 .dragAway = [&c] { ++c.dragAway; },
                                 .release = [&c] { ++c.release; }};
        };
        handOverTouch(a, touches, hooks(countsA, beyond));
        handOverTouch(b, touches, hooks(countsB, beyond));
    }

    void SetUp() override
    {
        list->setContentHeight(2000.0f);
        a->x = 0.0f;
        b->x = 120.0f;
        // a spans x 0 to 100 and b 120 to 220, so a slide at y 120 from 50 to 170 runs from one
        // centre to the other.
        a->y = b->y = 100.0f;
        list->content().insert(a);
        list->content().insert(b);
        stage.root().insert(list);
    }

    // Slides rightwards in steps of 5, the first report still at the start; with toX left of fromX
    // no move would be sent at all. From 50 to 170 the first report beyond 10 is the one at 65.
    void slide(float fromX, float toX, float y)
    {
        touches.dispatch({.phase = TouchPhase::began, .x = fromX, .y = y, .xStart = fromX, .yStart = y, .id = 1});
        for (float x = fromX; x <= toX; x += 5.0f) {
            touches.dispatch({.phase = TouchPhase::moved, .x = x, .y = y, .xStart = fromX, .yStart = y, .id = 1});
        }
        touches.dispatch({.phase = TouchPhase::ended, .x = toX, .y = y, .xStart = fromX, .yStart = y, .id = 1});
    }
};

TEST_F(Buttons, LetGoTheRestOfTheTouchReachesNothingElse)
{
    wire(BeyondDistance::letGo);
    slide(50, 170, 120); // from a onto b
    EXPECT_EQ(countsA.press, 1);
    EXPECT_EQ(countsA.dragAway, 1);
    EXPECT_EQ(countsA.release, 0);
    EXPECT_EQ(countsB.press + countsB.release + countsB.dragAway, 0);
    EXPECT_EQ(touches.focusOf(1), nullptr); // the touch has ended
}

TEST_F(Buttons, HandedOverTheListScrollsAndNoButtonActs)
{
    wire(BeyondDistance::handToScrollView);
    down(50, 120);
    // 11 up from the start, one more than the distance, so the list takes the focus.
    move(50, 109);
    EXPECT_EQ(touches.focusOf(1), DisplayObjectPtr(list));
    up(50, 60);
    EXPECT_EQ(countsA.release, 0);
    EXPECT_EQ(countsA.dragAway, 1);
}

TEST_F(Buttons, ALockedListDoesNotTakeTheTouchAndTheButtonLetsGo)
{
    wire(BeyondDistance::handToScrollView);
    list->setLocked(true);
    slide(50, 170, 120);
    EXPECT_EQ(countsA.release, 0);
    EXPECT_EQ(countsA.dragAway, 1);
    EXPECT_EQ(countsB.press + countsB.release, 0);
    EXPECT_FLOAT_EQ(list->contentOffset(), 0.0f);
}

TEST_F(Buttons, EveryReportIsHandled)
{
    wire(BeyondDistance::letGo);
    // Called directly, past the dispatcher: a move of a touch that never began here still counts
    // as handled, though it adds no release.
    EXPECT_TRUE(a->touchListener({.phase = TouchPhase::moved, .x = 10, .y = 110, .id = 7})); // not held
    EXPECT_TRUE(a->touchListener({.phase = TouchPhase::began, .x = 10, .y = 110, .xStart = 10, .yStart = 110, .id = 8}));
    EXPECT_TRUE(a->touchListener({.phase = TouchPhase::ended, .x = 10, .y = 110, .xStart = 10, .yStart = 110, .id = 8}));
    EXPECT_EQ(countsA.release, 1);
}

} // namespace
} // namespace olv
