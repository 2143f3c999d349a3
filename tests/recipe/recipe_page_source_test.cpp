/*
 * Checks the rules that tie a recipe page to the list it was opened from: which source a scene
 * name gets, the page title, the recipe shown, the id for the history and the step made by a
 * swipe. These rules work on a NavigationState alone, so no app, scene or database is needed. A
 * test fills the fields of one source, calls a function and compares the result or the changed
 * fields. Positions count from 1, and the current id outweighs a stored index that disagrees with
 * it.
 */
#include "recipe/recipe_page_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace olv {
namespace {

// Returns the registered object itself, not a copy, so that tests can compare addresses. The name
// must be a known one; unknown names are tested through recipePageSourceFor directly.
const RecipePageSource& sourceOf(const char* name)
{
    const RecipePageSource* source = recipePageSourceFor(name);
    EXPECT_NE(source, nullptr) << name;
    return *source;
}

// The viewed id and the result list id are separate parameters because the title depends on both:
// either one being 0 gives "ohne Titel".
NavigationState withSearch(std::vector<std::int64_t> ids, std::int64_t id, int index, std::int64_t resultListID)
{
    NavigationState s(320);
    s.searchRecipeList = std::move(ids);
    s.lastViewedRecipeID = id;
    s.lastViewedRecipeIndex = index;
    s.recipeResultListID = resultListID;
    return s;
}

// The amount is passed separately from the ids so that a test can make it differ from the list's
// length and show which of the two a title uses.
NavigationState withPlanner(std::vector<std::int64_t> ids, std::int64_t id, int index, std::int64_t openedFrom,
                            int amount)
{
    NavigationState s(320);
    s.recipeOnPlannerList = std::move(ids);
    s.recipeOnPlannerLastViewedID = id;
    s.recipeOnPlannerLastViewedIndex = index;
    s.recipeOnPlannerID = openedFrom;
    s.recipeOnPlannerAmount = amount;
    return s;
}

TEST(RecipePageSource, SixNamesThreeSources)
{
    EXPECT_EQ(&sourceOf("R3_rezept"), &sourceOf("R3_rezept2"));
    EXPECT_EQ(&sourceOf("R7_merklistenrezept"), &sourceOf("R7_merklistenrezept2"));
    EXPECT_EQ(&sourceOf("P6_planerrezept"), &sourceOf("P6_planerrezept2"));
    EXPECT_NE(&sourceOf("R3_rezept"), &sourceOf("P6_planerrezept"));
    // Neither another scene nor a name that merely begins like a recipe page gets a source.
    EXPECT_EQ(recipePageSourceFor("R4_lexikondetail"), nullptr);
    EXPECT_EQ(recipePageSourceFor("R3_rezept3"), nullptr);
}

TEST(RecipePageSource, SearchResultTitles)
{
    const RecipePageSource& search = sourceOf("R3_rezept");
    const std::vector<std::int64_t> twelve{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    struct Case {
        NavigationState state;
        const char* title;
    };
    // A list with one recipe gives the plain "Rezept" without a position. In the stale cases id 6
    // is third in {4, 5, 6}, so the stored indexes 9, 1 and 0 all lead to "Rezept 3 von 3".
    const Case cases[] = {
        {withSearch({7}, 7, 1, 7), "Rezept"},
        {withSearch(twelve, 12, 12, 12), "Rezept 12 von 12"},
        {withSearch(twelve, 1, 1, 1), "Rezept 1 von 12"},
        // Opened by a chef page: the result list id is 0.
        {withSearch({7, 8}, 7, 1, 0), "ohne Titel"},
        {withSearch({7, 8}, 0, 1, 7), "ohne Titel"},
        {withSearch({}, 7, 1, 7), "ohne Titel"},
        // An index that no longer fits the list: the current id's position counts.
        {withSearch({4, 5, 6}, 6, 9, 6), "Rezept 3 von 3"},
        {withSearch({4, 5, 6}, 6, 1, 6), "Rezept 3 von 3"},
        {withSearch({4, 5, 6}, 6, 0, 6), "Rezept 3 von 3"},
        // The id is not in the list (a new search since): no position at all.
        {withSearch({4, 5, 6}, 9, 2, 9), "Rezept"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(recipePageTitle(search, c.state), c.title) << c.title;
    }
}

TEST(RecipePageSource, FavoritesAndPlannerTitles)
{
    NavigationState favorites(320);
    favorites.favoriteRecipeList = std::vector<std::int64_t>{3, 4, 5};
    favorites.favoriteRecipeListLastViewedID = 4;
    favorites.favoriteRecipeListLastViewedIndex = 2;
    // Recipe 4 is second of three, yet the favorites title shows no position.
    EXPECT_EQ(recipePageTitle(sourceOf("R7_merklistenrezept2"), favorites), "Merkliste");

    const RecipePageSource& planner = sourceOf("P6_planerrezept");
    EXPECT_EQ(recipePageTitle(planner, withPlanner({5}, 5, 1, 5, 1)), "Auf der Planerliste");
    EXPECT_EQ(recipePageTitle(planner, withPlanner({5, 6, 7}, 6, 2, 6, 3)), "Rezept 2 von 3 der Planerliste");
    // With an empty list or an id of 0 the planner title is the bare stored amount. Here it is "4"
    // although the list has no entries, so the number does not come from the list.
    EXPECT_EQ(recipePageTitle(planner, withPlanner({}, 6, 2, 6, 4)), "4");
    EXPECT_EQ(recipePageTitle(planner, withPlanner({5, 6}, 0, 2, 6, 2)), "2");
    EXPECT_EQ(recipePageTitle(planner, withPlanner({5, 6}, 9, 2, 9, 2)), "Rezept");
}

TEST(RecipePageSource, ShownUidAndHistoryID)
{
    const RecipePageSource& search = sourceOf("R3_rezept");
    const RecipePageSource& planner = sourceOf("P6_planerrezept2");
    // Without an id both sources show recipe 1, but they differ in what they hand to the history.
    const NavigationState unset(320);
    EXPECT_EQ(shownRecipeUid(search, unset), 1);
    EXPECT_EQ(recipePageDetailID(search, unset), 1);
    EXPECT_EQ(shownRecipeUid(planner, unset), 1);
    EXPECT_EQ(recipePageDetailID(planner, unset), 0); // an unset planner id enters the history as 0

    const NavigationState set = withPlanner({8}, 8, 1, 8, 1);
    EXPECT_EQ(shownRecipeUid(planner, set), 8);
    EXPECT_EQ(recipePageDetailID(planner, set), 8);
}

// One swipe: the list, id and index before it, then the id and index expected after it. An index
// may contradict its id on purpose.
struct SwipeCase {
    std::vector<std::int64_t> ids;
    std::int64_t id;
    int index;
    SwipeDirection direction;
    std::int64_t newId;
    int newIndex;
};

TEST(RecipePageSource, SearchSwipeWrapsAndRederivesItsPosition)
{
    const RecipePageSource& search = sourceOf("R3_rezept2");
    const std::vector<std::int64_t> ids{10, 20, 30};
    // The stale index cases tell the two ways of stepping apart. For id 20 with index 3, going
    // back from the index would reach 20 again at position 2; going back from the id's real
    // position 2 reaches 10 at position 1.
    const SwipeCase cases[] = {
        {ids, 20, 2, SwipeDirection::forward, 30, 3},
        {ids, 30, 3, SwipeDirection::forward, 10, 1},
        {ids, 10, 1, SwipeDirection::back, 30, 3},
        {ids, 20, 2, SwipeDirection::back, 10, 1},
        // A stale index: the id's own position is stepped from.
        {ids, 20, 7, SwipeDirection::forward, 30, 3},
        {ids, 20, 3, SwipeDirection::back, 10, 1},
        // An id not in the list: forward to the first, back to the last.
        {ids, 99, 2, SwipeDirection::forward, 10, 1},
        {ids, 99, 2, SwipeDirection::back, 30, 3},
    };
    for (const SwipeCase& c : cases) {
        // The result list id starts as 5, which is in none of the lists, so the check below passes
        // only if the step wrote it.
        NavigationState s = withSearch(c.ids, c.id, c.index, 5);
        ASSERT_TRUE(stepRecipeSource(search, s, c.direction));
        EXPECT_EQ(s.lastViewedRecipeID, c.newId) << c.id << "/" << c.index;
        EXPECT_EQ(s.recipeResultListID, c.newId);
        EXPECT_EQ(s.lastViewedRecipeIndex, c.newIndex) << c.id << "/" << c.index;
    }
}

TEST(RecipePageSource, EachSourceWritesItsOwnFields)
{
    NavigationState favorites(320);
    favorites.favoriteRecipeList = std::vector<std::int64_t>{3, 4};
    favorites.favoriteRecipeListLastViewedID = 4;
    favorites.favoriteRecipeListLastViewedIndex = 2;
    // Recipe 4 is last of two, so going forward wraps to recipe 3 at position 1.
    ASSERT_TRUE(stepRecipeSource(sourceOf("R7_merklistenrezept"), favorites, SwipeDirection::forward));
    EXPECT_EQ(favorites.favoriteRecipeListLastViewedID, 3);
    EXPECT_EQ(favorites.favoriteRecipeListLastViewedIndex, 1);
    // The search fields keep their 0: a swipe through the favorites must not move the position in
    // the search result.
    EXPECT_EQ(favorites.lastViewedRecipeID, 0);
    EXPECT_EQ(favorites.recipeResultListID, 0);

    NavigationState planner = withPlanner({5, 6, 7}, 5, 1, 5, 3);
    ASSERT_TRUE(stepRecipeSource(sourceOf("P6_planerrezept"), planner, SwipeDirection::back));
    EXPECT_EQ(planner.recipeOnPlannerLastViewedID, 7);
    // Both planner ids move together, while the amount stays 3 because a swipe changes the
    // position and not the list.
    EXPECT_EQ(planner.recipeOnPlannerID, 7);
    EXPECT_EQ(planner.recipeOnPlannerLastViewedIndex, 3);
    EXPECT_EQ(planner.recipeOnPlannerAmount, 3);
}

// A lone recipe would wrap round to itself, so the step reports false and leaves the state as it
// was, letting the caller skip the page change.
TEST(RecipePageSource, NoSwipeWithFewerThanTwoRecipes)
{
    for (const std::vector<std::int64_t>& ids : {std::vector<std::int64_t>{}, std::vector<std::int64_t>{4}}) {
        NavigationState s = withSearch(ids, 4, 1, 4);
        EXPECT_FALSE(stepRecipeSource(sourceOf("R3_rezept"), s, SwipeDirection::forward));
        EXPECT_EQ(s.lastViewedRecipeID, 4);
        EXPECT_EQ(s.lastViewedRecipeIndex, 1);
    }
}

} // namespace
} // namespace olv
