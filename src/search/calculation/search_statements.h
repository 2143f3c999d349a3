#pragma once

#include "shell/database/sql_value.h"
#include "shell/navigation/search_slot.h"

#include <string>
#include <vector>

namespace olv {

// How many ingredient slots count (n, 0 to 3) and whether a category counts (c).
struct SearchPattern {
    int ingredientCount = 0;
    bool category = false;

    friend bool operator==(const SearchPattern&, const SearchPattern&) = default;
};

// The pattern of the slots: a slot's ingredient counts only when every slot before
// it holds one; the category counts when slot 4 holds a uid.
SearchPattern searchPatternOf(const SearchButtonParams& slots);

// One statement of the search with its values, every uid bound as a parameter.
struct SearchStatement {
    std::string sql;
    std::vector<SqlValue> params;
};

// The matching recipes (column uid), by title.
SearchStatement recipeListStatement(SearchPattern pattern, const SearchButtonParams& slots);
// The ingredients that can still be chosen (columns uid, title_pl), by singular title.
SearchStatement ingredChoiceStatement(SearchPattern pattern, const SearchButtonParams& slots);
// The categories that remain (columns uid, title), by title.
SearchStatement catChoiceStatement(SearchPattern pattern, const SearchButtonParams& slots);

} // namespace olv
