// Which work marks the loop as changed (a window then draws) and which leaves it quiet,
// driven turn by turn as the window drives it.
#include "platform/display/shapes.h"
#include "platform/native/activity_indicator.h"
#include "platform/native/text_input.h"
#include "platform/widgets/scroll_view.h"
#include "platform/fake_text_engine.h"
#include "platform/stage_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace olv {
namespace {

struct FrameChangesTest : testing::StageFixture {
    Owner owner;

    // One turn of the window's loop at `atMs`: due work, a frame; true when it would draw.
    bool turnAt(int64_t atMs)
    {
        clock.set(atMs);
        loop.runDue();
        loop.frame();
        return loop.takeChanged();
    }
    // Turns every frame interval from the present time up to `untilMs`; how many drew.
    int turnsDrawnUntil(int64_t untilMs)
    {
        int drawn = 0;
        for (int64_t t = clock.nowMs() + 17; t <= untilMs; t += 17) {
            drawn += turnAt(t) ? 1 : 0;
        }
        return drawn;
    }
    // The first frame always draws; from then on the loop is quiet.
    void settle() { ASSERT_TRUE(turnAt(0)); }
};

TEST_F(FrameChangesTest, AQuietLoopDrawsNothingAndNeedNotWake)
{
    settle();
    EXPECT_FALSE(turnAt(17));
    EXPECT_FALSE(turnAt(5000));
    EXPECT_FALSE(loop.isBusy());
    EXPECT_EQ(loop.nextWakeTime(), std::nullopt);
}

TEST_F(FrameChangesTest, TimersPostedWorkAndMarksFromTheHostEachDrawOneFrame)
{
    settle();
    loop.after(100, [] {}, owner);
    EXPECT_EQ(loop.nextWakeTime(), 100);
    EXPECT_FALSE(turnAt(50));
    EXPECT_TRUE(turnAt(100));
    EXPECT_FALSE(turnAt(117));

    loop.post([] {}, owner);
    EXPECT_EQ(loop.nextWakeTime(), 117); // at once
    EXPECT_TRUE(turnAt(120));
    EXPECT_FALSE(turnAt(137));

    loop.markChanged();
    EXPECT_TRUE(turnAt(150));
    EXPECT_FALSE(turnAt(167));
}

TEST_F(FrameChangesTest, ATweenDrawsEveryFrameFromItsStartToItsEndAndThenRests)
{
    settle();
    auto rect = stage.root().insert(std::make_shared<Rect>(10.0f, 10.0f));
    loop.tween(rect, {.timeMs = 200, .delayMs = 100, .x = 100.0f}, owner);
    EXPECT_FALSE(turnAt(50)); // waiting for its delay
    EXPECT_FALSE(loop.isBusy());
    EXPECT_EQ(loop.nextWakeTime(), 100);
    EXPECT_TRUE(turnAt(100));
    EXPECT_TRUE(loop.isBusy());
    EXPECT_TRUE(turnAt(200));
    EXPECT_TRUE(turnAt(300)); // its end
    EXPECT_FLOAT_EQ(rect->x, 100.0f);
    EXPECT_FALSE(turnAt(317));
    EXPECT_FALSE(loop.isBusy());
}

TEST_F(FrameChangesTest, AFrameListenerThatMovesSomethingDrawsAndKeepsFramesComing)
{
    settle();
    bool moving = false;
    std::vector<double> steps;
    loop.addFrameListener(
        [&](double elapsedMs) {
            steps.push_back(elapsedMs);
            return moving;
        },
        owner);
    EXPECT_FALSE(turnAt(17));
    moving = true;
    EXPECT_TRUE(turnAt(5000)); // after a long rest, the first step is one frame long
    EXPECT_LE(steps.back(), 17.0);
    EXPECT_TRUE(loop.isBusy());
    EXPECT_TRUE(turnAt(5050));
    EXPECT_DOUBLE_EQ(steps.back(), 50.0); // while busy, steps are the real time between frames
    moving = false;
    EXPECT_FALSE(turnAt(5067));
    EXPECT_FALSE(loop.isBusy());
}

TEST_F(FrameChangesTest, AWantedFrameWakesTheLoopWithoutDrawing)
{
    settle();
    loop.wantFrameAt(250);
    loop.wantFrameAt(400); // the earlier one stands
    EXPECT_EQ(loop.nextWakeTime(), 250);
    EXPECT_FALSE(turnAt(250));
    EXPECT_EQ(loop.nextWakeTime(), std::nullopt);
}

TEST_F(FrameChangesTest, AFlungScrollViewDrawsUntilItRests)
{
    auto view = std::make_shared<ScrollView>(loop, touches, ScrollViewOptions{.width = 320, .height = 480});
    view->setContentHeight(20000);
    stage.root().insert(view);
    drag(160, 400, 160, 300, 5); // a flick, on virtual time
    EXPECT_TRUE(turnAt(clock.nowMs() + 17));
    EXPECT_TRUE(turnAt(clock.nowMs() + 17));
    bool lastStepDrew = true;
    while (view->isMoving()) {
        lastStepDrew = turnAt(clock.nowMs() + 17);
    }
    EXPECT_TRUE(lastStepDrew);
    EXPECT_FALSE(turnAt(clock.nowMs() + 17));
    EXPECT_FALSE(turnAt(clock.nowMs() + 17));
}

TEST_F(FrameChangesTest, AnEditedFieldDrawsOnlyWhenItsCaretBlinks)
{
    TextInput input(stage, loop, clock, std::make_shared<testing::FakeTextEngine>());
    TextFieldPtr field = input.createField({.x = 10, .y = 10, .width = 200, .height = 30, .style = {"Sans", 14}});
    settle();
    field->beginEditing(); // the caret shows for half a second, hides for half a second
    loop.markChanged();    // as the tap into the field does
    EXPECT_TRUE(turnAt(17));
    EXPECT_FALSE(turnAt(34));
    EXPECT_EQ(loop.nextWakeTime(), 500);
    EXPECT_EQ(turnsDrawnUntil(1990), 3); // hidden at 500, shown at 1000, hidden again at 1500
    field->endEditing();
    EXPECT_EQ(turnsDrawnUntil(4000), 0);
    EXPECT_EQ(loop.nextWakeTime(), std::nullopt);
}

TEST_F(FrameChangesTest, AShownActivityIndicatorDrawsEveryFrame)
{
    ActivityIndicator indicator(loop, stage);
    settle();
    EXPECT_EQ(turnsDrawnUntil(170), 0);
    indicator.setOn(true);
    EXPECT_EQ(turnsDrawnUntil(340), 10);
    indicator.setOn(false); // (in the app, by work that draws a frame of its own)
    EXPECT_EQ(turnsDrawnUntil(510), 0);
}

} // namespace
} // namespace olv
