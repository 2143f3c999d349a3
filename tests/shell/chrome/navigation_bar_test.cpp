/*
 * Runs the navigation bar inside a headless app: the tests tap or drive a Finger at the centre of
 * a button's sensor, move time on with host.advance, and then read alphas, hit-test flags, the
 * shared app state and the scene on screen. Fades and scene changes progress as time is advanced,
 * so the length of an advance decides whether a check sees a fade under way or one that has ended.
 * The bar, the back button, the overlay and the menu button are separate groups on the stage root,
 * which is why one can be hidden or faded while the others keep working. Tests of the back button
 * first need a second scene, so that there is something to go back to.
 */
#include "shell/support/app_fixture.h"
#include "shell/support/finger.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

using testing::AppFixture;
using testing::centreOf;
using testing::Finger;

// The app on the search scene with the back button shown on a second scene.
void onSecondScene(AppFixture& f, const std::string& name = "R5_kochpatenliste")
{
    f.startApp();
    // The start has to settle before the next scene is asked for; the search scene, R1_suche, is
    // then what the back button returns to.
    f.host.advance(1000);
    f.go(name);
    f.host.advance(1000);
}

TEST(NavigationBar, RightAfterStartTheBackButtonIsHiddenAndTheTitleEmpty)
{
    AppFixture f;
    EXPECT_EQ(f.chrome->currentTitle()->text(), "");
    EXPECT_FLOAT_EQ(f.chrome->backButton()->alpha, 0.0f);
    EXPECT_FALSE(f.chrome->backSensor()->isHitTestable);
    EXPECT_FALSE(f.state().NavBar.BackButtonisVisible);
    EXPECT_FLOAT_EQ(f.chrome->menuButton()->alpha, 1.0f);
    EXPECT_TRUE(f.chrome->menuSensor()->isHitTestable);
    EXPECT_TRUE(f.overlay().isHidden());
    EXPECT_EQ(f.state().navOverlayHiliteStatus, 2);
}

TEST(NavigationBar, ItsFourGroupsLieInOrderAboveTheScenes)
{
    AppFixture f;
    const Group& root = f.host.platform().stage().root();
    const std::size_t bar = root.indexOf(f.chrome->barGroup().get());
    const std::size_t back = root.indexOf(f.chrome->backButton().get());
    const std::size_t overlay = root.indexOf(f.overlay().group().get());
    const std::size_t menu = root.indexOf(f.chrome->menuButton().get());
    // An index below the child count shows that the menu button really is on the root. With the
    // three offsets below also holding, the other groups are in range too.
    ASSERT_LT(menu, root.numChildren());
    EXPECT_GE(bar, 1u); // the scene layer lies beneath
    EXPECT_EQ(back, bar + 1);
    EXPECT_EQ(overlay, bar + 2);
    EXPECT_EQ(menu, bar + 3);
}

TEST(NavigationBar, PlacesAndSizesByDevice)
{
    struct Case {
        const char* device;
        float width, navBarHeight, backWidth, menuIconSize, menuIconX;
    };
    // The menu icon is not centred in its 60 wide sensor. On the iphone the sensor spans 260 to
    // 320 with its centre at 290 and the icon at 298; on the ipad it spans 708 to 768 with its
    // centre at 738 and the icon at 741.
    const Case cases[] = {{"iphone", 320, 44, 40, 30, 298}, {"ipad", 768, 48, 60, 40, 741}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        AppFixture f(c.device);
        // The bar begins 20 below the top of the stage, so its middle is 20 + 44 / 2 = 42 on the
        // iphone and 20 + 48 / 2 = 44 on the ipad. Both sensors and icons have to line up with the
        // bar, not with the stage edge.
        const float centre = 20.0f + c.navBarHeight / 2.0f;
        const Bounds bar = f.chrome->barRect()->stageBounds();
        EXPECT_FLOAT_EQ(bar.yMin, 20.0f);
        EXPECT_FLOAT_EQ(bar.yMax - bar.yMin, c.navBarHeight);
        EXPECT_FLOAT_EQ(bar.xMax, c.width);
        const Bounds back = f.chrome->backSensor()->stageBounds();
        EXPECT_FLOAT_EQ(back.xMin, 0.0f);
        EXPECT_FLOAT_EQ(back.xMax, c.backWidth);
        EXPECT_FLOAT_EQ((back.yMin + back.yMax) / 2.0f, centre);
        EXPECT_FLOAT_EQ(centreOf(*f.chrome->backIcon()).x, c.backWidth / 2.0f);
        const Bounds menu = f.chrome->menuSensor()->stageBounds();
        EXPECT_FLOAT_EQ(menu.xMax, c.width);
        EXPECT_FLOAT_EQ(menu.xMax - menu.xMin, 60.0f);
        EXPECT_FLOAT_EQ(f.chrome->menuIcon()->width(), c.menuIconSize);
        EXPECT_FLOAT_EQ(centreOf(*f.chrome->menuIcon()).x, c.menuIconX);
        EXPECT_FLOAT_EQ(centreOf(*f.chrome->menuIcon()).y, centre);
    }
}

TEST(NavigationBar, TheBarTakesEveryTouchThatLandsOnItUnlessHidden)
{
    AppFixture f;
    f.startApp();
    f.host.advance(1000);
    // A point between the two buttons: right of the back sensor, which ends at 40 or 60, left of
    // the menu sensor, and below the bar's upper edge at 20.
    const Point onBar{160.0f, 40.0f};
    EXPECT_EQ(f.host.platform().touches().hitTest(onBar), f.chrome->barRect());

    f.chrome->NavBarHide();
    EXPECT_FALSE(f.chrome->barGroup()->isVisible);
    EXPECT_NE(f.host.platform().touches().hitTest(onBar), f.chrome->barRect());
    EXPECT_TRUE(f.chrome->menuSensor()->isHitTestable); // the buttons keep their state
    EXPECT_TRUE(f.chrome->menuButton()->isVisible);

    f.chrome->NavBarShow();
    EXPECT_TRUE(f.chrome->barGroup()->isVisible);
}

TEST(NavigationBar, OnTheTitleSceneTheHiddenBarsMenuButtonStillOpensTheMenu)
{
    AppFixture f;
    // Without a transition there is nothing to wait for, so the bar can be hidden and the button
    // tapped straight away.
    f.app->scenes().switchToScene("T_titel", SceneTransition::none, 0);
    f.chrome->NavBarHide();
    f.host.tapAt(centreOf(*f.chrome->menuSensor()));
    f.host.advance(200);
    EXPECT_TRUE(f.state().navOverlayIsVisible);
    EXPECT_FALSE(f.overlay().isHidden());
}

TEST(NavigationBar, TheBackButtonTakesNoTouchWhileFadingInButGoesBackWhileFadingOut)
{
    AppFixture f;
    onSecondScene(f);
    ASSERT_TRUE(f.state().NavBar.BackButtonisVisible);

    // Fading out: still touchable, and its release still goes back.
    f.chrome->hideNavBarBackButton();
    // 150 stops inside the fade. A longer wait would let it end and the tap would no longer test a
    // half-faded button.
    f.host.advance(150);
    f.host.tapAt(centreOf(*f.chrome->backSensor()));
    f.host.advance(1000);
    EXPECT_EQ(f.onScreen(), "R1_suche");

    // Fading in: not yet touchable.
    f.go("R5_kochpatenliste");
    f.host.advance(1000);
    f.chrome->hideNavBarBackButton();
    // The hide must run to its end first, so that the show below starts a real fade-in from a
    // hidden button.
    f.host.advance(1000);
    f.chrome->showNavBarBackButton();
    f.host.advance(150);
    f.host.tapAt(centreOf(*f.chrome->backSensor()));
    f.host.advance(1000);
    EXPECT_EQ(f.onScreen(), "R5_kochpatenliste");
}

TEST(NavigationBar, ThePressedBackIconFadesToFullAndBack)
{
    AppFixture f;
    onSecondScene(f);
    Finger finger(f.host, 1000);
    finger.down(centreOf(*f.chrome->backSensor()));
    f.host.advance(200);
    // The icon alone gives the feedback, from 0.8 at rest to 1 when pressed. The sensor over it
    // takes the touch while its own alpha stays 0.
    EXPECT_FLOAT_EQ(f.chrome->backIcon()->alpha, 1.0f);
    EXPECT_FLOAT_EQ(f.chrome->backSensor()->alpha, 0.0f);
    finger.upAtStart();
    f.host.advance(200);
    EXPECT_FLOAT_EQ(f.chrome->backIcon()->alpha, 0.8f);
}

// One finger movement, measured from the centre of the sensor, and whether lifting there should
// still trigger the button.
struct ButtonMove {
    float dx, dy;
    bool acts;
};

// Presses a bar button, moves by the move and lifts there.
void moveOnButton(AppFixture& f, const DisplayObject& sensor, const ButtonMove& m)
{
    Finger finger(f.host, 1000);
    const Point start = centreOf(sensor);
    finger.down(start);
    finger.moveBy(m.dx, m.dy);
    // moveBy takes an offset but up takes a place on the stage, so the offset is added to the
    // start again to lift exactly where the move ended.
    finger.up({start.x + m.dx, start.y + m.dy});
    f.host.advance(1000);
}

// The back button and the menu button hold within 20 units on both axes and let
// go beyond; a touch they let go of does nothing, also at its end.
TEST(NavigationBar, BarButtonsHoldWithinTwentyUnitsAndLetGoBeyond)
{
    // The limit counts per axis and includes 20: (20, 20) is about 28.3 away from the press and
    // still acts, while (21, 0) is nearer but over the limit on one axis.
    const ButtonMove moves[] = {{20, 20, true}, {-20, 20, true}, {21, 0, false}, {0, 21, false}, {-21, -3, false}};
    for (const ButtonMove& m : moves) {
        SCOPED_TRACE(::testing::Message() << m.dx << "," << m.dy);
        // Each button gets a fresh app for each move, because a back press that acts changes the
        // scene and would spoil the menu check.
        AppFixture back;
        onSecondScene(back);
        moveOnButton(back, *back.chrome->backSensor(), m);
        EXPECT_EQ(back.onScreen(), m.acts ? "R1_suche" : "R5_kochpatenliste");
        EXPECT_FLOAT_EQ(back.chrome->backIcon()->alpha, 0.8f);

        AppFixture menu;
        onSecondScene(menu);
        moveOnButton(menu, *menu.chrome->menuSensor(), m);
        EXPECT_EQ(menu.state().navOverlayIsVisible, m.acts);
        EXPECT_FLOAT_EQ(menu.chrome->menuIcon()->alpha, 0.8f);
    }
}

TEST(NavigationBar, BackFromALexiconPageShowsTheRecipeTheRecipePageShowedWhenLeft)
{
    AppFixture f;
    f.startApp();
    f.host.advance(1000);
    f.go("R2_rezepteliste");
    f.host.advance(1000);
    f.state().lastViewedRecipeID = 5;
    f.go("R3_rezept");
    f.host.advance(1000);
    // A swipe to the next recipe, then its lexicon page.
    f.state().lastViewedRecipeID = 6;
    // The state already says 6 when R3_rezept is left, yet going back there must bring 5. The
    // history therefore cannot just take the value that is current at the moment of leaving.
    f.go("R3_rezept2");
    f.host.advance(1000);
    f.go("R4_lexikondetail");
    f.host.advance(1000);
    f.state().lastViewedRecipeID = 99; // whatever was written since

    f.host.tapAt(centreOf(*f.chrome->backSensor()));
    f.host.advance(1000);
    EXPECT_EQ(f.onScreen(), "R3_rezept2");
    EXPECT_EQ(f.state().lastViewedRecipeID, 6);

    f.host.tapAt(centreOf(*f.chrome->backSensor()));
    f.host.advance(1000);
    EXPECT_EQ(f.onScreen(), "R3_rezept");
    EXPECT_EQ(f.state().lastViewedRecipeID, 5);
}

TEST(NavigationBar, TheBackButtonWithAnEmptyHistoryLeadsToTheTitleScene)
{
    AppFixture f;
    onSecondScene(f);
    f.state().navPath2.clear(); // as when its fade-out has not yet ended
    f.host.tapAt(centreOf(*f.chrome->backSensor()));
    // The target scene counts as on screen as soon as the slide begins, so the name is checked
    // here and once more after the slide has ended.
    EXPECT_EQ(f.onScreen(), "T_titel");
    EXPECT_TRUE(f.app->scenes().isTransitioning()); // slides back
    f.host.advance(1000);
    EXPECT_EQ(f.onScreen(), "T_titel");
}

TEST(NavigationBar, TheMenuButtonFadesAndStopsTakingTouchesAtOnce)
{
    AppFixture f;
    onSecondScene(f);
    f.chrome->hideNavOverlayButton();
    // Touches stop with the call itself, while the alpha needs the 200 below to reach 0. A tap
    // during the fade must not open the menu.
    EXPECT_FALSE(f.chrome->menuSensor()->isHitTestable);
    f.host.tapAt(centreOf(*f.chrome->menuSensor()));
    f.host.advance(200);
    EXPECT_FALSE(f.state().navOverlayIsVisible);
    EXPECT_FLOAT_EQ(f.chrome->menuButton()->alpha, 0.0f);

    f.chrome->showNavOverlayButton();
    EXPECT_TRUE(f.chrome->menuSensor()->isHitTestable);
    // Half of the 200 fade-in, so the alpha must lie strictly between its ends; the second 100
    // completes it.
    f.host.advance(100);
    EXPECT_GT(f.chrome->menuButton()->alpha, 0.0f);
    EXPECT_LT(f.chrome->menuButton()->alpha, 1.0f);
    f.host.advance(100);
    EXPECT_FLOAT_EQ(f.chrome->menuButton()->alpha, 1.0f);
}

TEST(NavigationBar, AMenuButtonReleasedDuringTheClosingFadeClosesTheMenuAgain)
{
    AppFixture f;
    onSecondScene(f);
    const Point menu = centreOf(*f.chrome->menuSensor());
    f.host.tapAt(menu);
    f.host.advance(200);
    ASSERT_FALSE(f.overlay().isHidden());

    f.chrome->hideNavOverlay();
    f.host.advance(50); // closing, not yet hidden
    Finger finger(f.host, 1000);
    // While the overlay is still fading out, a release on the button closes rather than opens.
    // Only an overlay that is fully hidden is opened by it.
    finger.down(menu);
    finger.up(menu);
    EXPECT_FALSE(f.state().navOverlayIsVisible);
    f.host.advance(200);
    EXPECT_TRUE(f.overlay().isHidden());

    f.host.tapAt(menu); // hidden now: opens
    f.host.advance(200);
    EXPECT_TRUE(f.state().navOverlayIsVisible);
}

} // namespace
} // namespace olv
