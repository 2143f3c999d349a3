/*
 * Drives a scroll view with simulated fingers and a simulated clock and checks its offset, its
 * reports and its lifetime. makeView puts a view on the stage and appends its reports to events,
 * which the tests count by phase or clear between steps. Offsets are the content's y: 0 is the
 * top, and scrolling towards the bottom makes them negative. Drags and flicks only start a
 * movement, so a test has to wait for the glide or bounce to end before it reads the resting
 * place.
 */
#include "platform/display/shapes.h"
#include "platform/widgets/scroll_view.h"
#include "platform/stage_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace olv {
namespace {

struct ScrollViewTest : testing::StageFixture {
    std::vector<ScrollEvent> events;

    ScrollViewPtr makeView(ScrollViewOptions options, float contentHeight)
    {
        auto view = std::make_shared<ScrollView>(loop, touches, options);
        view->setContentHeight(contentHeight);
        // Attached after the content height is set, so a report caused by that first call would
        // not land in events.
        view->setListener([this](const ScrollEvent& e) { events.push_back(e); });
        stage.root().insert(view);
        return view;
    }

    int count(ScrollPhase phase) const
    {
        int n = 0;
        for (const ScrollEvent& e : events) {
            n += e.phase == phase ? 1 : 0;
        }
        return n;
    }

    // A quick upward flick: 100 units in 5 frames, lifted at once.
    void flickUp(float y0 = 400.0f) { drag(160, y0, 160, y0 - 100, 5); }
};

TEST_F(ScrollViewTest, TheContentFollowsTheFingerOnceItHasMovedPastTheThreshold)
{
    auto view = makeView({.width = 320, .height = 480}, 2000);
    down(160, 300);
    move(160, 296); // within the threshold: nothing moves yet
    EXPECT_FLOAT_EQ(view->contentOffset(), 0.0f);
    EXPECT_FALSE(view->isDragging());
    move(160, 290);
    EXPECT_TRUE(view->isDragging());
    move(160, 250); // from 290 on, the content follows one to one
    // The offset counts from where the drag began and not from where the finger went down: 250 -
    // 290 = -40, while 300 would give -50.
    EXPECT_FLOAT_EQ(view->contentOffset(), -40.0f);
    wait(500); // the finger rests
    up(160, 250);
    wait(1000);
    EXPECT_FLOAT_EQ(view->contentOffset(), -40.0f); // a finger that rested gives no momentum
    EXPECT_EQ(events.front().phase, ScrollPhase::began);
    // The move inside the threshold is reported too, so a moved report does not prove that the
    // content moved.
    EXPECT_EQ(count(ScrollPhase::moved), 3);
    EXPECT_EQ(events.back().phase, ScrollPhase::ended);
    EXPECT_FLOAT_EQ(events.back().yStart, 300.0f);
}

TEST_F(ScrollViewTest, AFlickGlidesOnAndStopsAndMoreFrictionGoesFurther)
{
    float travelled[2] = {};
    const float frictions[2] = {0.95f, 0.98f};
    for (int i = 0; i < 2; ++i) {
        auto view = makeView({.width = 320, .height = 480, .friction = frictions[i]}, 20000);
        flickUp();
        // Read right after the lift; a smaller value 100 ms later shows the content gliding on
        // without a finger.
        const float atRelease = view->contentOffset();
        wait(100);
        EXPECT_LT(view->contentOffset(), atRelease);
        wait(10000);
        EXPECT_FALSE(view->isMoving());
        // Scrolling towards the bottom gives negative offsets, so the sign is turned to get a
        // distance.
        travelled[i] = -view->contentOffset();
        // Takes the view off the stage so that the next round's flick reaches the new one.
        view->removeSelf();
    }
    EXPECT_GT(travelled[1], travelled[0]);
}

TEST_F(ScrollViewTest, TheSpeedLimitCapsAFlick)
{
    float travelled[2] = {};
    const float limits[2] = {0.5f, 3.0f};
    for (int i = 0; i < 2; ++i) {
        auto view = makeView({.width = 320, .height = 480, .speedLimit = limits[i]}, 20000);
        // 300 / 48 is 6.25 units a millisecond, above both limits, so the limit decides how far
        // each glide goes.
        drag(160, 450, 160, 150, 3); // 300 units in 48 ms: over 6 units a millisecond
        wait(10000);
        travelled[i] = -view->contentOffset();
        view->removeSelf();
    }
    EXPECT_GT(travelled[1], travelled[0]);
}

TEST_F(ScrollViewTest, PulledBeyondEitherEndItBouncesBackAndReportsTheEnd)
{
    // The bottom end is the view's height minus the content's: 480 - 1000 = -520.
    auto view = makeView({.width = 320, .height = 480}, 1000); // bottom end at -520
    // The final false keeps the finger down, so the offset can be read while the content is still
    // pulled; the lift follows separately.
    drag(160, 100, 160, 300, 10, false);
    EXPECT_GT(view->contentOffset(), 0.0f);
    EXPECT_LT(view->contentOffset(), 200.0f); // beyond the end the content follows less than the finger
    // Resting before the lift leaves no momentum, so what follows is the bounce alone.
    wait(300);
    up(160, 300);
    wait(1000);
    EXPECT_FLOAT_EQ(view->contentOffset(), 0.0f);

    events.clear();
    // Starts 120 units short of the bottom end, so a flick of 300 units is sure to pass it.
    view->setContentOffset(-400.0f);
    drag(160, 400, 160, 100, 5); // a flick past the bottom end
    wait(3000);
    EXPECT_FLOAT_EQ(view->contentOffset(), -520.0f);
    // Going past the end and coming back gives one report, not two.
    EXPECT_EQ(count(ScrollPhase::reachedBottom), 1);

    events.clear();
    drag(160, 100, 160, 400, 5); // and back past the top
    wait(3000);
    EXPECT_FLOAT_EQ(view->contentOffset(), 0.0f);
    EXPECT_EQ(count(ScrollPhase::reachedTop), 1);
}

TEST_F(ScrollViewTest, NegativeInsetsKeepTheContentEndsHiddenAtRest)
{
    // Negative insets draw both ends inwards: the top rests at -240 instead of 0, and the bottom
    // at 480 - 1500 + 240 = -780 instead of -1020. The view starts at its top end, and offsets set
    // from code are kept between the two.
    auto view = makeView({.width = 320, .height = 480, .topInset = -240, .bottomInset = -240}, 1500);
    EXPECT_FLOAT_EQ(view->contentOffset(), -240.0f);
    EXPECT_FLOAT_EQ(view->topOffset(), -240.0f);
    EXPECT_FLOAT_EQ(view->bottomOffset(), 480.0f - 1500.0f + 240.0f);
    view->setContentOffset(-5000.0f);
    EXPECT_FLOAT_EQ(view->contentOffset(), -780.0f);
    drag(160, 100, 160, 400, 10, false); // pulled down: the hidden top shows
    EXPECT_GT(view->contentOffset(), -780.0f);
    up(160, 400);
    wait(5000);
    EXPECT_FLOAT_EQ(view->contentOffset(), -240.0f);
}

TEST_F(ScrollViewTest, ContentThatFitsAlwaysReturnsToTheTop)
{
    auto view = makeView({.width = 320, .height = 480}, 300);
    // 480 - 300 would give 180, below the top. The bottom end is held at 0 instead, so both ends
    // coincide and a flick has only one place to come to rest.
    EXPECT_FLOAT_EQ(view->bottomOffset(), 0.0f);
    flickUp();
    wait(3000);
    EXPECT_FLOAT_EQ(view->contentOffset(), 0.0f);
}

TEST_F(ScrollViewTest, ALockedViewDoesNotScrollButStillReportsTheTouch)
{
    auto view = makeView({.width = 320, .height = 480}, 2000);
    // The lock stops the movement and the taking over of touches, but the listener still hears
    // began and ended.
    view->setLocked(true);
    EXPECT_FALSE(view->canTakeOverTouch());
    flickUp();
    wait(2000);
    EXPECT_FLOAT_EQ(view->contentOffset(), 0.0f);
    EXPECT_EQ(count(ScrollPhase::began), 1);
    EXPECT_EQ(count(ScrollPhase::ended), 1);
    view->setLocked(false);
    flickUp();
    wait(2000);
    EXPECT_LT(view->contentOffset(), 0.0f);
}

TEST_F(ScrollViewTest, OffsetIsSetAtOnceOrGlidedToWithCompletion)
{
    auto view = makeView({.width = 320, .height = 480}, 2000);
    view->setContentOffset(-300.0f);
    EXPECT_FLOAT_EQ(view->contentOffset(), -300.0f);
    EXPECT_FLOAT_EQ(view->content().y, -300.0f);
    // An offset set from code to a place between the ends does not count as reaching the top.
    EXPECT_EQ(count(ScrollPhase::reachedTop), 0);

    bool done = false;
    view->scrollToPosition(-1000.0f, 400, [&] { done = true; });
    // Half of the 400 ms: the offset must lie strictly between start and target, and the
    // completion must not have run yet.
    wait(200);
    EXPECT_LT(view->contentOffset(), -300.0f);
    EXPECT_GT(view->contentOffset(), -1000.0f);
    EXPECT_FALSE(done);
    wait(300);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(view->contentOffset(), -1000.0f);

    // With a duration of 0 the offset is there at once, so no wait is needed before the check.
    view->scrollToPosition(99999.0f, 0); // kept between the ends
    EXPECT_FLOAT_EQ(view->contentOffset(), 0.0f);
}

TEST_F(ScrollViewTest, AShorterContentClampsTheViewOrLeavesItStillForAScrollBack)
{
    auto view = makeView({.width = 320, .height = 480}, 2000);
    view->setContentOffset(view->bottomOffset()); // -1520
    // The bottom end moves from 480 - 2000 = -1520 to 480 - 1500 = -1020, and by default the view
    // is brought along.
    view->setContentHeight(1500);
    EXPECT_FLOAT_EQ(view->contentOffset(), -1020.0f) << "at once inside the new ends";

    view->setContentHeight(2000);
    view->setContentOffset(view->bottomOffset());
    // keepPosition leaves the offset 500 units beyond the new bottom end, so the caller can glide
    // back from there instead of jumping.
    view->setContentHeight(1500, ContentHeightChange::keepPosition);
    EXPECT_FLOAT_EQ(view->contentOffset(), -1520.0f);
    EXPECT_FLOAT_EQ(view->content().y, -1520.0f);
    EXPECT_FLOAT_EQ(view->bottomOffset(), -1020.0f);
    view->scrollToPosition(view->bottomOffset(), 300);
    wait(150);
    EXPECT_GT(view->contentOffset(), -1520.0f);
    EXPECT_LT(view->contentOffset(), -1020.0f);
    wait(200);
    EXPECT_FLOAT_EQ(view->contentOffset(), -1020.0f);
}

TEST_F(ScrollViewTest, ContentOutsideTheViewTakesNoTouches)
{
    auto view = makeView({.width = 320, .height = 200}, 2000);
    auto below = std::make_shared<Rect>(320.0f, 100.0f);
    below->y = 250.0f; // content lying below the view's box
    int touched = 0;
    below->touchListener = [&](const TouchEvent&) {
        ++touched;
        return true;
    };
    view->content().insert(below);
    // y 300 lies within the rect's 250 to 350 but outside the view's 200 units of height, so
    // neither the rect nor the view's own listener hears the touch.
    down(160, 300);
    up(160, 300);
    EXPECT_EQ(touched, 0);
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(view->height(), 200.0f);
}

TEST_F(ScrollViewTest, AViewDroppedWhileGlidingIsNeverReachedAgain)
{
    // Counted beforehand, so the checks measure what the view adds and do not depend on other
    // listeners on the loop.
    const std::size_t listenersBefore = loop.frameListenerCount();
    auto view = makeView({.width = 320, .height = 480}, 20000);
    ASSERT_EQ(loop.frameListenerCount(), listenersBefore + 1);
    flickUp();
    const std::weak_ptr<ScrollView> gone = view;
    view->removeSelf();
    // The local pointer is the last owner. A strong reference kept by the loop or the dispatcher
    // would keep the weak pointer from expiring.
    view.reset();
    EXPECT_TRUE(gone.expired()); // nothing but the stage held it
    // Runs the loop long after the view is gone; a listener left behind would be called in this
    // time.
    wait(2000);
    EXPECT_EQ(loop.frameListenerCount(), listenersBefore); // its frame listener died with it
}

} // namespace
} // namespace olv
