/*
 * Drives an EventLoop with a virtual clock, so timers, posted work and tweens run without real
 * waiting. Work is handed to the loop together with an Owner, and advance() moves the clock and
 * runs what falls due on the way. The tests look at the order of that work, at the values tweens
 * leave behind, and at what happens when an Owner ends first. The easing curves are checked on
 * their own, without a loop.
 */
#include "platform/display/shapes.h"
#include "platform/loop/event_loop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace olv {
namespace {

// The loop is built on the clock and so must come after it. The owner is declared last and is
// therefore destroyed first, while the loop still exists.
struct LoopFixture : ::testing::Test {
    VirtualClock clock;
    EventLoop loop{clock};
    Owner owner;
};

TEST_F(LoopFixture, TimersFireInTimeOrderAndCancelledOnesDoNot)
{
    std::vector<std::string> fired;
    loop.after(300, [&] { fired.push_back("300"); }, owner);
    loop.after(100, [&] { fired.push_back("100a"); }, owner);
    // Due at the same time as the one before it, so the order in which they were added has to
    // decide.
    loop.after(100, [&] { fired.push_back("100b"); }, owner);
    const TimerId cancelled = loop.after(200, [&] { fired.push_back("200"); }, owner);
    loop.cancel(cancelled);
    loop.advance(clock, 99);
    EXPECT_TRUE(fired.empty());
    loop.advance(clock, 1);
    EXPECT_EQ(fired, (std::vector<std::string>{"100a", "100b"}));
    loop.advance(clock, 500);
    EXPECT_EQ(fired, (std::vector<std::string>{"100a", "100b", "300"}));
    EXPECT_EQ(clock.nowMs(), 600);
}

TEST_F(LoopFixture, WorkOfADeadOwnerNeverRuns)
{
    int fired = 0;
    auto rect = std::make_shared<Rect>(10.0f, 10.0f);
    {
        // Ends with this block, before the clock moves, so the timer, the tween and the posted
        // call all lose their owner while still waiting.
        Owner scene;
        loop.after(50, [&] { ++fired; }, scene);
        loop.tween(rect, {.timeMs = 100, .alpha = 0.0f, .onComplete = [&] { ++fired; }}, scene);
        loop.post([&] { ++fired; }, scene);
    }
    loop.advance(clock, 500);
    EXPECT_EQ(fired, 0);
    EXPECT_FLOAT_EQ(rect->alpha, 1.0f);
}

TEST_F(LoopFixture, TweenReachesItsEndValuesAfterDelayAndTime)
{
    auto rect = std::make_shared<Rect>(10.0f, 10.0f);
    bool done = false;
    loop.tween(rect, {.timeMs = 300, .delayMs = 100, .easing = Easing::outQuad, .x = 60.0f, .alpha = 0.0f,
                      .onComplete = [&] { done = true; }},
               owner);
    loop.advance(clock, 100);
    EXPECT_FLOAT_EQ(rect->x, 0.0f);
    // Now 150 of the 300 ms have passed. Out-quad gives 1 - 0.5 * 0.5 = 0.75, so x is near 45,
    // where a linear tween would be at 30.
    loop.advance(clock, 150);
    EXPECT_GT(rect->x, 30.0f); // out-quad is past half-way at half time
    EXPECT_FALSE(done);
    loop.advance(clock, 150);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(rect->x, 60.0f);
    EXPECT_FLOAT_EQ(rect->alpha, 0.0f);
}

TEST_F(LoopFixture, OverlappingTweensTheOneStartedLastWins)
{
    auto rect = std::make_shared<Rect>(10.0f, 10.0f);
    int completions = 0;
    loop.tween(rect, {.timeMs = 500, .alpha = 0.0f, .onComplete = [&] { ++completions; }}, owner);
    loop.advance(clock, 100);
    // Runs from 100 to 200 ms, inside the first tween's 0 to 500. The first one must not pull
    // alpha back to 0 when it ends later, yet its completion still counts.
    loop.tween(rect, {.timeMs = 100, .alpha = 1.0f, .onComplete = [&] { ++completions; }}, owner);
    loop.advance(clock, 1000);
    EXPECT_EQ(completions, 2);
    EXPECT_FLOAT_EQ(rect->alpha, 1.0f);
}

TEST_F(LoopFixture, AFractionalTweenTimeStillEnds)
{
    auto rect = std::make_shared<Rect>(10.0f, 10.0f);
    bool done = false;
    loop.tween(rect, {.timeMs = 37.5, .x = 10.0f, .onComplete = [&] { done = true; }}, owner);
    // The clock counts whole milliseconds, so 38 is the first time past 37.5.
    loop.advance(clock, 38);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(rect->x, 10.0f);
    // Nothing may stay scheduled, or a loop that sleeps until its next event would keep waking.
    EXPECT_FALSE(loop.nextEventTime().has_value());
}

TEST_F(LoopFixture, ACompletionThatEndsAnotherOwnerKeepsThatOwnersCompletionFromRunning)
{
    auto rect = std::make_shared<Rect>(10.0f, 10.0f);
    auto scene = std::make_unique<Owner>();
    bool laterRan = false;
    // Both tweens end at 100 ms. This one was started first, and its completion destroys the owner
    // of the second, so the loop has to look at owners again between completions of the same
    // moment.
    loop.tween(rect, {.timeMs = 100, .alpha = 0.0f, .onComplete = [&] { scene.reset(); }}, owner);
    loop.tween(rect, {.timeMs = 100, .x = 5.0f, .onComplete = [&] { laterRan = true; }}, *scene);
    loop.advance(clock, 200);
    EXPECT_FALSE(laterRan);
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne)
{
    for (Easing e : {Easing::linear, Easing::inQuad, Easing::outQuad, Easing::inOutQuad, Easing::outExpo,
                     Easing::inOutSine, Easing::outElastic, Easing::outBack, Easing::inOutExpo}) {
        // The tolerance is tight on purpose: the plain out-expo formula 1 - 2^(-10t) gives about
        // 0.999 at t = 1 and would fail, so the ends need exact values.
        EXPECT_NEAR(ease(e, 0.0), 0.0, 1e-9);
        EXPECT_NEAR(ease(e, 1.0), 1.0, 1e-9);
    }
}

} // namespace
} // namespace olv
