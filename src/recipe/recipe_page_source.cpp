/*
 * Lets one recipe page walk three different lists by describing each list as a table row of
 * pointers to NavigationState members. A scene name picks the row; the uid, position and title are
 * then read through its pointers, and a swipe writes through them. Nothing is cached between
 * calls, so a title built after a step already shows the new position.
 */
#include "recipe/recipe_page_source.h"

#include "shell/navigation/list_position.h"

#include <array>

namespace olv {
namespace {

using Kind = RecipePageSource::Kind;

// The order within a row must match the members of RecipePageSource. recipePageSourceFor hands out
// pointers into this table, which stay valid because it has static storage. The favourites have a
// null openedFromID, so code must test that pointer before applying it to a state.
constexpr std::array<RecipePageSource, 3> sources{{
    {Kind::searchResult, "R3_rezept", "R3_rezept2", SwipeListSource::searchRecipeList,
     &NavigationState::searchRecipeList, &NavigationState::lastViewedRecipeID, &NavigationState::lastViewedRecipeIndex,
     &NavigationState::recipeResultListID},
    {Kind::favorites, "R7_merklistenrezept", "R7_merklistenrezept2", SwipeListSource::favoriteRecipeList,
     &NavigationState::favoriteRecipeList, &NavigationState::favoriteRecipeListLastViewedID,
     &NavigationState::favoriteRecipeListLastViewedIndex, nullptr},
    {Kind::planner, "P6_planerrezept", "P6_planerrezept2", SwipeListSource::recipeOnPlannerList,
     &NavigationState::recipeOnPlannerList, &NavigationState::recipeOnPlannerLastViewedID,
     &NavigationState::recipeOnPlannerLastViewedIndex, &NavigationState::recipeOnPlannerID},
}};

std::string countedTitle(int position, std::size_t count)
{
    return "Rezept " + std::to_string(position) + " von " + std::to_string(count);
}

// The title of a list that holds the current recipe; "Rezept" when the recipe is
// not in it (the list was replaced since), so no wrong position shows.
std::string listTitle(const RecipePageSource& source, const NavigationState& state, std::string_view single,
                      std::string_view countedSuffix)
{
    const std::size_t count = (state.*source.sourceList).size();
    const std::optional<int> position = currentPosition(source, state);
    if (!position) {
        return "Rezept";
    }
    // A single recipe needs no count, so the fixed title stands alone, without the suffix.
    if (count == 1) {
        return std::string(single);
    }
    // The second of five planner recipes gives "Rezept 2 von 5 der Planerliste".
    return countedTitle(*position, count) + std::string(countedSuffix);
}

// Not to be called for the favourites, whose openedFromID is null; recipePageTitle answers for
// them before it gets here.
bool opensFromList(const RecipePageSource& source, const NavigationState& state)
{
    return state.*source.openedFromID != 0 && state.*source.currentID != 0 &&
           !(state.*source.sourceList).empty();
}

} // namespace

const RecipePageSource* recipePageSourceFor(std::string_view sceneName)
{
    for (const RecipePageSource& source : sources) {
        if (sceneName == source.firstName || sceneName == source.secondName) {
            return &source;
        }
    }
    return nullptr;
}

std::int64_t shownRecipeUid(const RecipePageSource& source, const NavigationState& state)
{
    const std::int64_t id = state.*source.currentID;
    return id != 0 ? id : 1;
}

std::int64_t recipePageDetailID(const RecipePageSource& source, const NavigationState& state)
{
    return source.kind == Kind::planner ? state.*source.currentID : shownRecipeUid(source, state);
}

std::optional<int> currentPosition(const RecipePageSource& source, const NavigationState& state)
{
    const std::vector<std::int64_t>& ids = (state.*source.sourceList).items();
    const std::int64_t id = state.*source.currentID;
    const int index = state.*source.index;
    // The stored index goes first because a uid may stand in the list twice: with ids {7, 9, 7},
    // id 7 and index 3 the answer is 3, where a search from the front would give 1. The range
    // check must precede the access, as the index may date from a longer list.
    if (index >= 1 && static_cast<std::size_t>(index) <= ids.size() && ids[static_cast<std::size_t>(index - 1)] == id) {
        return index;
    }
    return firstPositionOf(ids, id);
}

std::string recipePageTitle(const RecipePageSource& source, const NavigationState& state)
{
    switch (source.kind) {
    case Kind::favorites:
        return "Merkliste";
    case Kind::searchResult:
        return opensFromList(source, state) ? listTitle(source, state, "Rezept", "") : "ohne Titel";
    case Kind::planner:
        // Without an opened list the planner's title is the bare amount, such as "4".
        return opensFromList(source, state) ? listTitle(source, state, "Auf der Planerliste", " der Planerliste")
                                            : std::to_string(state.recipeOnPlannerAmount);
    }
    return "Rezept";
}

bool stepRecipeSource(const RecipePageSource& source, NavigationState& state, SwipeDirection direction)
{
    const SharedList<std::int64_t> list = state.*source.sourceList; // as the list stands now
    const std::vector<std::int64_t>& ids = list.items();
    if (ids.size() < 2 || direction == SwipeDirection::none) {
        return false;
    }
    // Positions count from 1 and 0 stands for an id not in the list, hence the minus 1 at the
    // access below. In a list of three, forward from position 3 wraps to 1 and reads ids[0].
    const int position = swipedPosition(currentPosition(source, state).value_or(0), countOf(ids.size()), direction);
    const std::int64_t uid = ids[static_cast<std::size_t>(position - 1)];
    // Id and index change together, so that currentPosition finds the id at the stored index on
    // its next call.
    state.*source.currentID = uid;
    state.*source.index = position;
    if (source.openedFromID != nullptr) {
        state.*source.openedFromID = uid;
    }
    return true;
}

} // namespace olv
