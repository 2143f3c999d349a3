#pragma once

#include "shell/database/recipe_queries.h"
#include "shell/navigation/navigation_state.h"

namespace olv {

// Makes `fresh` the state's `freshRecipeList` (a new shared list) and
// `freshRecipeListAmount`.
void storeFreshRecipeList(NavigationState& state, const FreshRecipeList& fresh);

} // namespace olv
