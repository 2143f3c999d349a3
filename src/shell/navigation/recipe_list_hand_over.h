#pragma once

#include "platform/scenes/scene_manager.h"
#include "shell/navigation/navigation_state.h"

#include <vector>

namespace olv {

// Makes `uids` the search result and opens it: the result list from its top for
// several recipes, the recipe page for one (titled "Rezept"). An empty list writes
// nothing and opens nothing; false then.
bool handOverRecipeList(NavigationState& state, SceneManager& scenes, std::vector<int> uids);

} // namespace olv
