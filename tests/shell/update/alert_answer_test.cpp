/*
 * Checks the function that alertAnswer returns for an alert's buttons: it passes on one answer at
 * most, and none once its owner is gone. A number that is no button, or dropping the function
 * uncalled, counts as button 1.
 */
#include "platform/loop/clock.h"
#include "shell/update/alert_answer.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace olv {
namespace {

struct AlertAnswerTest : ::testing::Test {
    VirtualClock clock;
    EventLoop loop{clock};
    std::vector<int> pressed;
};

TEST_F(AlertAnswerTest, APressedButtonIsPassedOnOnce)
{
    Owner owner;
    auto answer = alertAnswer(2, [&](int b) { pressed.push_back(b); }, loop, owner);
    answer(2);
    answer(1);
    EXPECT_EQ(pressed, std::vector<int>{2});
}

TEST_F(AlertAnswerTest, AnAlertClosedWithoutAPressCountsAsItsFirstButton)
{
    Owner owner;
    // With two buttons, 0, -1 and 3 all lie outside the range 1 to 2.
    for (int noButton : {0, -1, 3}) {
        alertAnswer(2, [&](int b) { pressed.push_back(b); }, loop, owner)(noButton);
    }
    EXPECT_EQ(pressed, (std::vector<int>{1, 1, 1}));

    pressed.clear();
    { // dropped without a call: the first button's action follows on the loop
        auto dropped = alertAnswer(1, [&](int b) { pressed.push_back(b); }, loop, owner);
        // The copy shares the pending answer, so dropping both functions gives one press, not two.
        auto copy = dropped;
    }
    EXPECT_TRUE(pressed.empty());
    loop.advance(clock, 0);
    EXPECT_EQ(pressed, std::vector<int>{1});
}

TEST_F(AlertAnswerTest, NothingReachesAnOwnerThatIsGone)
{
    std::optional<std::function<void(int)>> answer;
    std::optional<std::function<void(int)>> dropped;
    {
        Owner owner;
        answer = alertAnswer(1, [&](int b) { pressed.push_back(b); }, loop, owner);
        dropped = alertAnswer(1, [&](int b) { pressed.push_back(b); }, loop, owner);
    }
    (*answer)(1);
    // Dropping it uncalled would bring the first button's action on the loop, but the owner has
    // already gone out of scope.
    dropped.reset();
    loop.advance(clock, 0);
    EXPECT_TRUE(pressed.empty());
}

} // namespace
} // namespace olv
