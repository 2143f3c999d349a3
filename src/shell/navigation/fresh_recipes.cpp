#include "shell/navigation/fresh_recipes.h"

namespace olv {

void storeFreshRecipeList(NavigationState& state, const FreshRecipeList& fresh)
{
    state.freshRecipeList = SharedList<int>(std::vector<int>(fresh.freshRecipeList.begin(), fresh.freshRecipeList.end()));
    state.freshRecipeListAmount = static_cast<int>(fresh.freshRecipeListAmount);
}

} // namespace olv
