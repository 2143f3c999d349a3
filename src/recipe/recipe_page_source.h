#pragma once

#include "shell/navigation/navigation_state.h"
#include "shell/navigation/scene_options.h"
#include "shell/touch/page_swipe.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace olv {

// Which list a recipe page walks, and the navigation-state fields that go with it.
// The one recipe page serves three sources, each under two twin names.
struct RecipePageSource {
    enum class Kind { searchResult, favorites, planner };

    Kind kind;
    std::string_view firstName;
    std::string_view secondName;
    SwipeListSource list;
    SharedList<std::int64_t> NavigationState::*sourceList;
    std::int64_t NavigationState::*currentID;
    int NavigationState::*index;
    std::int64_t NavigationState::*openedFromID; // null for the favourites
};

// The source of one of the six recipe page names; none for any other name.
const RecipePageSource* recipePageSourceFor(std::string_view sceneName);

// The uid the page shows: the source's current id, or recipe 1 when it holds none.
std::int64_t shownRecipeUid(const RecipePageSource& source, const NavigationState& state);

// The id the page records in the history: the uid shown, but for the planner the
// current id as it stands, so an unset one goes in as 0.
std::int64_t recipePageDetailID(const RecipePageSource& source, const NavigationState& state);

// The current recipe's position (from 1) in the source list: the stored index when
// the list holds the current id there, else the first position of the current id;
// none when the id is not in the list.
std::optional<int> currentPosition(const RecipePageSource& source, const NavigationState& state);

// The navigation-bar title of the page.
std::string recipePageTitle(const RecipePageSource& source, const NavigationState& state);

// Moves the source's fields to the next or previous recipe of its list, with wrap:
// false, changing nothing, when the list holds fewer than two recipes. From an id
// that is not in the list, forward goes to the first recipe and back to the last.
bool stepRecipeSource(const RecipePageSource& source, NavigationState& state, SwipeDirection direction);

} // namespace olv
