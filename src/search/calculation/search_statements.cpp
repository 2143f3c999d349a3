#include "search/calculation/search_statements.h"

#include <algorithm>
#include <string_view>

namespace olv {
namespace {

// The recipes that hold an ingredient. A plain IN list is computed once per
// statement; a correlated EXISTS per recipe costs seconds on large databases.
constexpr const char* recipesWithIngredient = "(SELECT recipe FROM olvapp_ingrediententry WHERE ingredient = ?)";

// The conditions on a recipe uid `column` for the first `count` ingredient slots.
void addIngredientConditions(SearchStatement& s, std::string_view column, const SearchButtonParams& slots, int count)
{
    for (int k = 0; k < count; ++k) {
        s.sql += " AND ";
        s.sql += column;
        s.sql += " IN ";
        s.sql += recipesWithIngredient;
        s.params.emplace_back(slots[static_cast<std::size_t>(k)].uid);
    }
}

constexpr const char* threeFlagFilter = " AND i.suggest = 1 AND i.main = 1 AND i.used = 1";

} // namespace

SearchPattern searchPatternOf(const SearchButtonParams& slots)
{
    SearchPattern pattern;
    while (pattern.ingredientCount < 3 && slots[static_cast<std::size_t>(pattern.ingredientCount)].uid > 0) {
        ++pattern.ingredientCount;
    }
    pattern.category = slots[3].uid > 0;
    return pattern;
}

SearchStatement recipeListStatement(SearchPattern pattern, const SearchButtonParams& slots)
{
    SearchStatement s{"SELECT r.uid AS uid FROM olvapp_recipe AS r WHERE 1", {}};
    addIngredientConditions(s, "r.uid", slots, pattern.ingredientCount);
    if (pattern.category) {
        s.sql += " AND r.category = ?";
        s.params.emplace_back(slots[3].uid);
    }
    s.sql += " ORDER BY r.title, r.uid";
    return s;
}

// Without a chosen ingredient every ingredient of a recipe is offered: with a
// category only that category's, without one those passing the three flags. The
// user's own planner entries (recipe 0) belong to no recipe and offer nothing.
// With ingredients chosen, the ingredients that share a recipe with the first two,
// but not those two themselves.
SearchStatement ingredChoiceStatement(SearchPattern pattern, const SearchButtonParams& slots)
{
    SearchStatement s{"SELECT i.uid AS uid, i.pl_title AS title_pl FROM olvapp_ingredient AS i WHERE 1", {}};
    if (pattern.ingredientCount == 0 && !pattern.category) {
        s.sql += threeFlagFilter;
        s.sql += " AND EXISTS (SELECT 1 FROM olvapp_ingrediententry AS e WHERE e.ingredient = i.uid"
                 " AND e.recipe <> 0)";
    } else {
        if (pattern.ingredientCount > 0) {
            s.sql += threeFlagFilter;
        }
        const int excluded = std::min(pattern.ingredientCount, 2);
        for (int k = 0; k < excluded; ++k) {
            s.sql += " AND i.uid <> ?";
            s.params.emplace_back(slots[static_cast<std::size_t>(k)].uid);
        }
        s.sql += " AND i.uid IN (SELECT e.ingredient FROM olvapp_ingrediententry AS e WHERE e.recipe <> 0";
        addIngredientConditions(s, "e.recipe", slots, excluded);
        if (pattern.category) {
            s.sql += " AND e.recipe IN (SELECT uid FROM olvapp_recipe WHERE category = ?)";
            s.params.emplace_back(slots[3].uid);
        }
        s.sql += ")";
    }
    s.sql += " ORDER BY i.title, i.uid";
    return s;
}

// Without a chosen ingredient each category asks the category index for one recipe;
// the list of every recipe's category would walk the whole index.
SearchStatement catChoiceStatement(SearchPattern pattern, const SearchButtonParams& slots)
{
    SearchStatement s{"SELECT c.uid AS uid, c.title AS title FROM olvapp_recipecat AS c WHERE ", {}};
    if (pattern.ingredientCount == 0) {
        s.sql += "EXISTS (SELECT 1 FROM olvapp_recipe AS r WHERE r.category = c.uid)";
    } else {
        s.sql += "c.uid IN (SELECT r.category FROM olvapp_recipe AS r WHERE 1";
        addIngredientConditions(s, "r.uid", slots, pattern.ingredientCount);
        s.sql += ")";
    }
    s.sql += " ORDER BY c.title, c.uid";
    return s;
}

} // namespace olv
