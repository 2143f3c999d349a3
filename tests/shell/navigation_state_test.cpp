/*
 * Checks the starting values of the navigation state and that replacing a shared list leaves
 * earlier holders alone.
 */
#include "shell/navigation/navigation_state.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

TEST(NavigationState, SwipeThresholdsFollowTheContentWidth)
{
    const NavigationState phone(320);
    const NavigationState tablet(768);
    // Both thresholds are fixed shares of the width: 320 × 0.25 = 80 and 320 × 0.14425 = 46.16,
    // and likewise for 768.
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
    s.searchRecipeList = std::vector<std::int64_t>{3, 1, 2};
    // The copy shares the list until the state is given a new one; the assignment must not write
    // into the old items.
    const SharedList<std::int64_t> kept = s.searchRecipeList;
    s.searchRecipeList = std::vector<std::int64_t>{9};
    EXPECT_EQ(kept.items(), (std::vector<std::int64_t>{3, 1, 2}));
    EXPECT_EQ(s.searchRecipeList.items(), (std::vector<std::int64_t>{9}));
    EXPECT_FALSE(kept.isSameListAs(s.searchRecipeList));
}

} // namespace
} // namespace olv
