#pragma once

#include "platform/scenes/scene_manager.h"
#include "shell/navigation/navigation_state.h"

#include <cstdint>
#include <vector>

namespace olv {

// What a hand-over does with the result list's stored offset (key R2 of
// scrollMemoDist): keep it, or reset it so that the list opens at its top.
enum class ResultListOffset { keep, reset };

// Makes `uids` the search result and opens it: the result list for several
// recipes, the recipe page for one (titled "Rezept"). An empty list writes nothing
// and opens nothing; false then.
bool handOverRecipeList(NavigationState& state, SceneManager& scenes, std::vector<std::int64_t> uids,
                        ResultListOffset offset);

} // namespace olv
