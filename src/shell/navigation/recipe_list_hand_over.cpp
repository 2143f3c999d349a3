#include "shell/navigation/recipe_list_hand_over.h"

namespace olv {

bool handOverRecipeList(NavigationState& state, SceneManager& scenes, std::vector<int> uids, ResultListOffset offset)
{
    if (uids.empty()) {
        return false;
    }
    const int first = uids.front();
    const int amount = static_cast<int>(uids.size());
    state.searchRecipeList = SharedList<int>(std::move(uids));
    state.searchRecipeAmount = amount;
    state.recipeResultListID = first;
    state.lastViewedRecipeID = first;
    if (amount == 1) {
        state.lastViewedRecipeIndex = 1;
    }
    if (offset == ResultListOffset::reset) {
        state.scrollMemoDist["R2"] = 0;
    }
    scenes.switchToScene(amount > 1 ? "R2_rezepteliste" : "R3_rezept", SceneTransition::slideForward,
                         state.SceneTransitionTime);
    return true;
}

} // namespace olv
