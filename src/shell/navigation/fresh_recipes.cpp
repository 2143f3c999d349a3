/*
 * Puts the recipe ids of a query result into the shared state, replacing list and count together.
 */
#include "shell/navigation/fresh_recipes.h"

#include "shell/navigation/list_position.h"

namespace olv {

void storeFreshRecipeList(NavigationState& state, const FreshRecipeList& fresh)
{
    state.freshRecipeList = SharedList<std::int64_t>(fresh.freshRecipeList);
    state.freshRecipeListAmount = countOf(fresh.freshRecipeList.size());
}

} // namespace olv
