#pragma once

#include "shell/database/database.h"

#include <cstdint>
#include <vector>

namespace olv {

// The recipes marked fresh (came with the last update), ordered by title, and
// their number: the values of `freshRecipeList` and `freshRecipeListAmount`.
struct FreshRecipeList {
    std::vector<std::int64_t> freshRecipeList;
    std::int64_t freshRecipeListAmount = 0;
};

// The number of rows of olvapp_recipe (the value of `amountAvailRecipe`); 0 when
// the table cannot be read.
std::int64_t countRecipes(const Database& db);

// The number of rows of olvapp_mentor (the value of `amountAvailMentor`); 0 when
// the table cannot be read.
std::int64_t countMentors(const Database& db);

// Reads the recipes whose `fresh` holds the text '1', ordered by title in the
// database's byte order. Empty when there are none or the column is missing.
FreshRecipeList getFreshRecipeList(const Database& db);

} // namespace olv
