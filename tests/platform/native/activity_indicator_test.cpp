/*
 * Takes an ActivityIndicator through one cycle of on and off, above a rect that counts the touches
 * reaching it. The same tap is made in both states, so the count shows whether the indicator holds
 * touches back.
 */
#include "platform/display/shapes.h"
#include "platform/native/activity_indicator.h"
#include "platform/stage_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace olv {
namespace {

struct ActivityIndicatorTest : testing::StageFixture {};

TEST_F(ActivityIndicatorTest, OnItLiesOnTopSpinsAndKeepsTouchesFromTheScreen)
{
    auto below = std::make_shared<Rect>(320.0f, 480.0f);
    int touched = 0;
    below->touchListener = [&](const TouchEvent&) {
        ++touched;
        return true;
    };
    stage.root().insert(below);
    ActivityIndicator indicator(loop, stage);
    EXPECT_FALSE(indicator.isOn());

    indicator.setOn(true);
    EXPECT_TRUE(indicator.isOn());
    EXPECT_EQ(stage.root().children().back(), indicator.view());
    down(100, 100);
    up(100, 100);
    EXPECT_EQ(touched, 0);

    // The view's last child has to be a Group; the reference cast throws if it is not, which fails
    // the test.
    const auto& spokes = dynamic_cast<const Group&>(*indicator.view()->children().back()).children();
    const float before = spokes[0]->alpha;
    wait(250);
    EXPECT_NE(spokes[0]->alpha, before);

    indicator.setOn(false);
    EXPECT_FALSE(indicator.isOn());
    down(100, 100);
    EXPECT_EQ(touched, 1);
}

} // namespace
} // namespace olv
