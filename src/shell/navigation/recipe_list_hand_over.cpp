/*
 * Stores a found list of recipes in the navigation state, then opens the list or the single
 * recipe.
 */
#include "shell/navigation/recipe_list_hand_over.h"

#include "shell/navigation/list_position.h"

namespace olv {

bool handOverRecipeList(NavigationState& state, SceneManager& scenes, std::vector<std::int64_t> uids,
                        ResultListOffset offset)
{
    if (uids.empty()) {
        return false;
    }
    // Both values are read before the list is moved into the state, which leaves `uids` without
    // dependable contents.
    const std::int64_t first = uids.front();
    const int amount = countOf(uids.size());
    state.searchRecipeList = SharedList<std::int64_t>(std::move(uids));
    state.searchRecipeAmount = amount;
    state.recipeResultListID = first;
    state.lastViewedRecipeID = first;
    if (amount == 1) {
        state.lastViewedRecipeIndex = 1;
    }
    if (offset == ResultListOffset::reset) {
        state.scrollMemoDist["R2"] = 0;
    }
    // The switch comes last, so the scene being opened finds the new result already stored.
    scenes.switchToScene(amount > 1 ? "R2_rezepteliste" : "R3_rezept", SceneTransition::slideForward,
                         state.SceneTransitionTime);
    return true;
}

} // namespace olv
