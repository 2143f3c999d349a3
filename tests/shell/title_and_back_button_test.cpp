/*
 * Checks how a title change and the back button's fade stand at chosen moments, and which layout
 * constants each kind of device gets. The animation tests start a change on the chrome of an
 * AppFixture, advance the host's time to a point before or after the 300 ms end and read the
 * display objects. Two texts share a title change: one shows the current title, the other brings
 * in the new one.
 */
#include "shell/support/app_fixture.h"
#include "shell/navigation/title_animation.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

using testing::AppFixture;

TEST(TitleAnimation, ForwardChangeBringsTheNewTitleInFromTheRight)
{
    AppFixture f;
    const TextPtr& current = f.chrome->currentTitle();
    const TextPtr& incoming = f.chrome->incomingTitle();
    current->setText("Alt");
    const float indent = f.layout().TitleIndentX;
    animateNavTitle(f.app->loop(), f.chrome->chromeOwner(), current, incoming, f.layout(), "Neu", +1, 60.0f);
    EXPECT_EQ(incoming->text(), "Neu");
    EXPECT_FLOAT_EQ(incoming->x, indent + 60);

    // At half of 300 ms out-quad has covered 1 - 0.5² = 0.75 of the way, which puts the incoming
    // title about 15 from its place instead of 60.
    f.host.advance(150);
    EXPECT_LT(incoming->x, indent + 30); // out-quad is past half-way at half time
    EXPECT_GT(incoming->alpha, 0.5f);
    EXPECT_LT(current->x, indent - 30);
    EXPECT_EQ(current->text(), "Alt");

    // At the end the current text takes over the new title at the resting place, and the incoming
    // one goes back, invisible, to its start, ready for the next change.
    f.host.advance(150);
    EXPECT_EQ(current->text(), "Neu");
    EXPECT_FLOAT_EQ(current->x, indent);
    EXPECT_FLOAT_EQ(current->alpha, 1.0f);
    EXPECT_FLOAT_EQ(incoming->alpha, 0.0f);
    EXPECT_FLOAT_EQ(incoming->x, indent + f.layout().TitleStartOffsetX);
}

TEST(TitleAnimation, ANewChangeDuringARunningOneEndsOnTheNewestTitle)
{
    AppFixture f;
    const TextPtr& current = f.chrome->currentTitle();
    const TextPtr& incoming = f.chrome->incomingTitle();
    animateNavTitle(f.app->loop(), f.chrome->chromeOwner(), current, incoming, f.layout(), "Erster", +1, 60.0f);
    // A third of the way in, the second change starts in the opposite direction; nothing of the
    // first may stay visible.
    f.host.advance(100);
    animateNavTitle(f.app->loop(), f.chrome->chromeOwner(), current, incoming, f.layout(), "Zweiter", -1, 60.0f);
    f.host.advance(1000);
    EXPECT_EQ(current->text(), "Zweiter");
    EXPECT_FLOAT_EQ(current->alpha, 1.0f);
    EXPECT_FLOAT_EQ(incoming->alpha, 0.0f);
}

TEST(NavBarLayout, TitleConstantsByDevice)
{
    const ContentArea phoneArea{.width = 320, .height = 568, .scale = 0.5f};
    const ContentArea tabletArea{.width = 768, .height = 1024, .scale = 0.5f};
    const DeviceFlags iPhone{.isiOS = true, .isSmartphone = true};
    const DeviceFlags iPad{.isiOS = true, .isTablet = true};
    const DeviceFlags androidPhone{.isAndroid = true, .isSmartphone = true};
    const DeviceFlags androidTablet{.isAndroid = true, .isTablet = true};
    struct Case {
        DeviceFlags device;
        ContentArea area;
        float offset, anchor, indent, backWidth;
    };
    // With anchor 0.5 the indent is the middle of the width, 320 / 2 = 160 and 768 / 2 = 384; with
    // anchor 0 it is where the left edge of the title goes.
    const Case cases[] = {
        {iPhone, phoneArea, 60, 0.5f, 160, 40},
        {iPad, tabletArea, 120, 0.5f, 384, 60},
        {androidPhone, phoneArea, 40, 0, 45, 40},
        {androidTablet, tabletArea, 40, 0, 144, 60},
    };
    for (const auto& c : cases) {
        const auto layout = makeNavBarLayout(c.device, makeDesignTokens(c.device, c.area, 20), c.area.width);
        EXPECT_FLOAT_EQ(layout.TitleStartOffsetX, c.offset);
        EXPECT_FLOAT_EQ(layout.TitleAnchorX, c.anchor);
        EXPECT_FLOAT_EQ(layout.TitleIndentX, c.indent);
        EXPECT_FLOAT_EQ(layout.BackButtonWidth, c.backWidth);
        EXPECT_EQ(layout.TitleTransitionTime, 300);
    }
}

TEST(BackButtonFade, FlagAndTouchChangeOnlyWhenTheFadeCompletes)
{
    AppFixture f;
    f.chrome->showNavBarBackButton();
    // One millisecond short of the end, the flag and the sensor still hold their old values.
    f.host.advance(299);
    EXPECT_FALSE(f.state().NavBar.BackButtonisVisible);
    EXPECT_FALSE(f.chrome->backSensor()->isHitTestable);
    f.host.advance(1);
    EXPECT_TRUE(f.state().NavBar.BackButtonisVisible);
    EXPECT_TRUE(f.chrome->backSensor()->isHitTestable);

    f.chrome->hideNavBarBackButton();
    f.host.advance(299);
    EXPECT_TRUE(f.state().NavBar.BackButtonisVisible);
    EXPECT_TRUE(f.chrome->backSensor()->isHitTestable); // still usable during its fade-out
    f.host.advance(1);
    EXPECT_FALSE(f.state().NavBar.BackButtonisVisible);
}

TEST(BackButtonFade, TheFadeStartedLastWins)
{
    AppFixture f;
    // Both fades start at the same instant; the show must not switch the flag or the sensor on
    // later.
    f.chrome->showNavBarBackButton();
    f.chrome->hideNavBarBackButton();
    f.host.advance(1000);
    EXPECT_FALSE(f.state().NavBar.BackButtonisVisible);
    EXPECT_FALSE(f.chrome->backSensor()->isHitTestable);
    EXPECT_FLOAT_EQ(f.chrome->backButton()->alpha, 0.0f);

    // Now the other order, with the show interrupting a hide after 100 ms.
    f.chrome->hideNavBarBackButton();
    f.host.advance(100);
    f.chrome->showNavBarBackButton();
    f.host.advance(1000);
    EXPECT_TRUE(f.state().NavBar.BackButtonisVisible);
    EXPECT_FLOAT_EQ(f.chrome->backButton()->alpha, 1.0f);
}

} // namespace
} // namespace olv
