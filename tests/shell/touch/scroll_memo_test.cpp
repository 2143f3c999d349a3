/*
 * Checks that a list's scroll offset is stored rounded down under a key the navigation state
 * already has, and that it is handed back later. The first tests use bare numbers; the last one
 * takes a ScrollView through store and restore.
 */
#include "platform/stage_fixture.h"
#include "shell/touch/scroll_memo.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

TEST(ScrollMemo, StoresTheOffsetRoundedDownUnderAnExistingKeyOnly)
{
    NavigationState state(320.0f);
    storeScrollMemo(state, "R2", -412.7f);
    EXPECT_DOUBLE_EQ(state.scrollMemoDist.at("R2"), -413.0);
    // A positive offset tells rounding down from rounding away from zero: 12.9 becomes 12, while
    // -412.7 became -413.
    storeScrollMemo(state, "R5", 12.9f);
    EXPECT_DOUBLE_EQ(state.scrollMemoDist.at("R5"), 12.0);

    const auto keys = state.scrollMemoDist.size();
    storeScrollMemo(state, "R6", -300.0f); // the favourites list has no key
    EXPECT_EQ(state.scrollMemoDist.size(), keys);
    EXPECT_EQ(state.scrollMemoDist.count("R6"), 0u);
    EXPECT_FALSE(storedScrollMemo(state, "R6"));
}

TEST(ScrollMemo, NothingIsRestoredFromZero)
{
    NavigationState state(320.0f);
    EXPECT_FALSE(storedScrollMemo(state, "L1"));
    state.scrollMemoDist["L1"] = -120.0;
    EXPECT_FLOAT_EQ(*storedScrollMemo(state, "L1"), -120.0f);
}

struct ScrollMemoList : testing::StageFixture {};

TEST_F(ScrollMemoList, TheListJumpsBackAtOnce)
{
    NavigationState state(320.0f);
    auto list = stage.root().insert(
        std::make_shared<ScrollView>(loop, touches, ScrollViewOptions{.width = 320, .height = 400}));
    list->setContentHeight(2000.0f);
    // With nothing stored, the restore reports false and leaves the list where it is.
    EXPECT_FALSE(restoreScrollMemo(state, "R2", *list));
    EXPECT_FLOAT_EQ(list->contentOffset(), 0.0f);

    list->setContentOffset(-512.4f);
    storeScrollMemo(state, "R2", *list);
    list->setContentOffset(0.0f);
    EXPECT_TRUE(restoreScrollMemo(state, "R2", *list));
    // The memo went through the rounding, so -512.4 comes back as -513.
    EXPECT_FLOAT_EQ(list->contentOffset(), -513.0f);
    EXPECT_FALSE(list->isMoving());
}

} // namespace
} // namespace olv
