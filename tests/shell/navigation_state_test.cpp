#include "shell/navigation/navigation_state.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

TEST(NavigationState, StartsWithItsFixedValues)
{
    const NavigationState s(320);
    EXPECT_TRUE(s.navPath2.empty());
    EXPECT_TRUE(s.NavPathForward);
    EXPECT_TRUE(s.NavTitleForward);
    EXPECT_TRUE(s.NavTitleHorizAnimation);
    EXPECT_FALSE(s.NavBar.BackButtonisVisible);
    EXPECT_EQ(s.NavBar.startTitle, "");
    EXPECT_EQ(s.currentScene.SceneName, "");
    EXPECT_FALSE(s.nextScene.ChapterNr.has_value());
    EXPECT_FALSE(s.navOverlayIsVisible);
    EXPECT_EQ(s.navOverlayHiliteStatus, 2);
    EXPECT_EQ(s.SceneTransitionTime, 200);
    EXPECT_EQ(s.swipeListMehr.size(), 8u);
    EXPECT_EQ(s.swipeListMehr[4], "M11_zierpokal");
    EXPECT_EQ(s.searchButtonParams[0], (SearchSlot{SlotState::open, 0, "Erste Zutat auswählen"}));
    EXPECT_EQ(s.searchButtonParams[1], (SearchSlot{SlotState::deactivated, 0, "Zweite Zutat"}));
    EXPECT_EQ(s.searchButtonParams[3], (SearchSlot{SlotState::open, 0, "auswählen"}));
    EXPECT_TRUE(s.searchRecipeList.empty());
    EXPECT_EQ(s.recipeLexTitle, "Zutat");
    EXPECT_FALSE(s.ruleSceneID.has_value());
    EXPECT_EQ(s.scrollMemoDist.count("R2"), 1u);
    EXPECT_EQ(s.scrollMemoDist.count("X9"), 0u);
    EXPECT_EQ(s.timeUntilStartUpdateStatus, 13000);
    EXPECT_EQ(s.addIngred.ID, 9999);
    EXPECT_EQ(s.addIngred.uid, 12345);
    EXPECT_EQ(s.sortShoppingList.col, "sort3");
    EXPECT_EQ(s.sortShoppingList.title, "alphabetisch");
}

TEST(NavigationState, SwipeThresholdsFollowTheContentWidth)
{
    const NavigationState phone(320);
    const NavigationState tablet(768);
    EXPECT_DOUBLE_EQ(phone.swipeSensorX, 80);
    EXPECT_DOUBLE_EQ(phone.swipeSensorY, 46.16);
    EXPECT_DOUBLE_EQ(tablet.swipeSensorX, 192);
    EXPECT_DOUBLE_EQ(tablet.swipeSensorY, 110.784);
}

TEST(NavigationState, FirstPrizeBannerCheckAlwaysDiffers)
{
    const NavigationState s(320);
    for (const char* day : {"001", "243", "366"}) {
        EXPECT_NE(s.animatePriceBannerDay, std::optional<std::string>(day));
    }
}

TEST(NavigationState, AHolderOfAReplacedListKeepsItsItems)
{
    NavigationState s(320);
    s.searchRecipeList = std::vector<int>{3, 1, 2};
    const SharedList<int> kept = s.searchRecipeList;
    s.searchRecipeList = std::vector<int>{9};
    EXPECT_EQ(kept.items(), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(s.searchRecipeList.items(), (std::vector<int>{9}));
    EXPECT_FALSE(kept.isSameListAs(s.searchRecipeList));
}

} // namespace
} // namespace olv
