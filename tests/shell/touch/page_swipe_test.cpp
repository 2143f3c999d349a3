/*
 * Checks how the end of a scroll becomes a page turn, from the bare rule up to scene changes in
 * the app. The first tests take the steps singly: the direction of a finished touch, the next
 * position in a list, and the id found there. The scene tests build listeners with
 * pageSwipeSceneList and pageSwipeTwin and call them directly with a made-up event, so no touch is
 * sent. They need the app settled on a scene first, which on takes care of.
 */
#include "shell/navigation/scene_table.h"
#include "shell/support/app_fixture.h"
#include "shell/touch/page_swipe.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

using testing::AppFixture;

ScrollEvent ended(float dx, float dy)
{
    return {.phase = ScrollPhase::ended, .x = 200.0f + dx, .y = 300.0f + dy, .xStart = 200.0f, .yStart = 300.0f};
}

TEST(PageSwipe, ASwipeTravelsMoreThanTheSensorAcrossAndDriftsLessThanItsHeight)
{
    struct Case {
        float width, dx, dy;
        SwipeDirection direction;
    };
    // The distance across must exceed a quarter of the width, 80 of 320 or 192 of 768; exactly
    // that much is no swipe. The drift up or down may reach 46 and 110, but not 47 and 111.
    const Case cases[] = {
        {320, -81, 0, SwipeDirection::forward}, {320, 81, 0, SwipeDirection::back},
        {320, -80, 0, SwipeDirection::none},    {320, 80, 0, SwipeDirection::none},
        {320, -81, 46, SwipeDirection::forward}, {320, -81, -46, SwipeDirection::forward},
        {320, -81, 47, SwipeDirection::none},   {320, 200, -47, SwipeDirection::none},
        {768, -192, 0, SwipeDirection::none},   {768, -193, 110, SwipeDirection::forward},
        {768, 193, -111, SwipeDirection::none},
    };
    for (const Case& c : cases) {
        NavigationState state(c.width);
        EXPECT_EQ(swipeDirectionOf(ended(c.dx, c.dy), state), c.direction) << c.width << ": " << c.dx << "," << c.dy;
    }
    NavigationState phone(320.0f);
    ScrollEvent moved = ended(-150, 0);
    moved.phase = ScrollPhase::moved;
    EXPECT_EQ(swipeDirectionOf(moved, phone), SwipeDirection::none); // only the end counts
}

TEST(PageSwipe, PositionsWrapAtBothEndsAndStayInTheList)
{
    // Positions count from 1, so the last of three is 3 and 0 is already outside.
    EXPECT_EQ(swipedPosition(1, 3, SwipeDirection::forward), 2);
    EXPECT_EQ(swipedPosition(3, 3, SwipeDirection::forward), 1);
    EXPECT_EQ(swipedPosition(1, 3, SwipeDirection::back), 3);
    EXPECT_EQ(swipedPosition(2, 3, SwipeDirection::back), 1);
    // A position outside the list never leads outside it.
    EXPECT_EQ(swipedPosition(0, 3, SwipeDirection::forward), 1);
    EXPECT_EQ(swipedPosition(9, 3, SwipeDirection::forward), 1);
    EXPECT_EQ(swipedPosition(9, 3, SwipeDirection::back), 3);
    EXPECT_EQ(swipedPosition(-4, 3, SwipeDirection::back), 3);
}

TEST(PageSwipe, StepThroughAListOfIds)
{
    std::int64_t id = 7;
    int position = 3;
    // id and position change together, so that they keep naming the same entry: 7 at 3 becomes 5
    // at 1.
    EXPECT_TRUE(stepThroughList({5, 6, 7}, id, position, SwipeDirection::forward));
    EXPECT_EQ(id, 5);
    EXPECT_EQ(position, 1);
    EXPECT_TRUE(stepThroughList({5, 6, 7}, id, position, SwipeDirection::back));
    EXPECT_EQ(id, 7);
    EXPECT_EQ(position, 3);
    // With one entry or none there is nowhere to go: the result is false and both values stay as
    // they were.
    EXPECT_FALSE(stepThroughList({5}, id, position, SwipeDirection::forward));
    EXPECT_FALSE(stepThroughList({}, id, position, SwipeDirection::back));
    EXPECT_EQ(id, 7);
    EXPECT_EQ(position, 3);
}

struct SceneListSwipe : ::testing::Test {
    AppFixture f;

    // Waits before and after the change, so that no transition is still running when a test calls
    // its swipe.
    void on(const std::string& name)
    {
        f.startApp();
        f.host.advance(1000);
        f.go(name);
        f.host.advance(1000);
    }
};

TEST_F(SceneListSwipe, TheInformationPagesWrapAtBothEnds)
{
    on("M10_impressum");
    const SceneOptions last = *sceneOptionsFor("M10_impressum");
    pageSwipeSceneList(f.state(), f.app->scenes(), last)(ended(-100, 0));
    EXPECT_EQ(f.onScreen(), "M2_zahlen");
    EXPECT_TRUE(f.state().NavTitleForward);
    f.host.advance(1000);

    const SceneOptions first = *sceneOptionsFor("M2_zahlen");
    // A swipe to the right goes back, from the first page round to the last; onScreen names the
    // target while the slide is still running.
    pageSwipeSceneList(f.state(), f.app->scenes(), first)(ended(100, 0));
    EXPECT_EQ(f.onScreen(), "M10_impressum");
    EXPECT_TRUE(f.app->scenes().isTransitioning());
    f.host.advance(299);
    EXPECT_TRUE(f.app->scenes().isTransitioning()); // 300 ms
    f.host.advance(1000);
    // The title came in from the left and the flag is back.
    EXPECT_TRUE(f.state().NavTitleForward);
    EXPECT_EQ(f.chrome->currentTitle()->text(), f.state().nextScene.NavTitle);
}

TEST_F(SceneListSwipe, WithoutAListOrWithoutItsOwnNameNothingHappens)
{
    on("M1_mehrstart");
    const SceneOptions menu = *sceneOptionsFor("M1_mehrstart"); // no swipe list
    pageSwipeSceneList(f.state(), f.app->scenes(), menu)(ended(-100, 0));
    EXPECT_EQ(f.onScreen(), "M1_mehrstart");
    // These options do have a swipe list, but the name put in is not on it, so there is no
    // position to step from.
    SceneOptions stray = *sceneOptionsFor("M2_zahlen");
    stray.SceneName = "M1_mehrstart";
    pageSwipeSceneList(f.state(), f.app->scenes(), stray)(ended(-100, 0));
    EXPECT_FALSE(f.app->scenes().isTransitioning());
    EXPECT_EQ(f.onScreen(), "M1_mehrstart");
}

TEST_F(SceneListSwipe, ARecipePageSwipesToItsTwinWithTheNextRecipe)
{
    f.state().searchRecipeList = SharedList<std::int64_t>({5, 6, 7});
    f.state().lastViewedRecipeID = 7;
    // Must match the id: 7 is the third entry, counted from 1.
    f.state().lastViewedRecipeIndex = 3;
    on("R3_rezept");
    const SceneOptions page = *sceneOptionsFor("R3_rezept");
    NavigationState& s = f.state();
    auto swipe = pageSwipeTwin(
        s, f.app->scenes(), page,
        [&s](SwipeDirection d) {
            // Reads the state at the time of the swipe, so the same listener sees the list that
            // replaces this one further down.
            return stepThroughList(s.searchRecipeList.items(), s.lastViewedRecipeID, s.lastViewedRecipeIndex, d);
        },
        300);
    swipe(ended(-100, 0)); // forward from the last: the first
    EXPECT_EQ(f.onScreen(), "R3_rezept2");
    EXPECT_EQ(s.lastViewedRecipeID, 5);
    EXPECT_EQ(s.lastViewedRecipeIndex, 1);
    f.host.advance(1000);

    // With a single recipe stepThroughList returns false, and the swipe then changes no scene.
    s.searchRecipeList = SharedList<std::int64_t>({5});
    swipe(ended(-100, 0));
    EXPECT_FALSE(f.app->scenes().isTransitioning());
    EXPECT_EQ(f.onScreen(), "R3_rezept2");
}

} // namespace
} // namespace olv
