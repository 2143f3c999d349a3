#include "shell/startup/update_app_link.h"

#include "shell/navigation/fresh_recipes.h"

namespace olv {
namespace {

constexpr const char* searchScene = "R1_suche";

// A loaded search scene learns from updateJustLoaded that its search starts over;
// an active one enters anew, any other scene gives way to it.
void showSearchAnew(NavigationState& state, SceneManager& scenes)
{
    if (scenes.isSceneLoaded(searchScene)) {
        state.updateJustLoaded = true;
    }
    state.NavTitleForward = true;
    state.NavTitleHorizAnimation = false;
    if (scenes.activeSceneName() != searchScene) {
        scenes.switchToScene(searchScene, SceneTransition::fadeThrough, state.SceneTransitionTime);
    } else {
        scenes.reenterScene(searchScene);
    }
}

} // namespace

UpdateAppLink navigationUpdateLink(NavigationState& state, SceneManager& scenes)
{
    return UpdateAppLink{
        .recipeCount = [&state] { return static_cast<std::int64_t>(state.amountAvailRecipe); },
        .databaseMerged =
            [&state](const LiveRecipeCounts& counts) {
                state.amountAvailRecipe = static_cast<int>(counts.amountAvailRecipe);
                storeFreshRecipeList(state, counts.fresh);
            },
        .searchAllRecipes =
            [&state] {
                state.searchRecipeAmount = state.amountAvailRecipe;
                state.searchButtonParams = initialSearchButtonParams();
            },
        .leadToSearch = [&state, &scenes] { showSearchAnew(state, scenes); },
    };
}

} // namespace olv
