#pragma once

#include "search/calculation/search_query_layer.h"
#include "search/calculation/search_statements.h"

namespace olv {

class Database;
struct NavigationState;

// The query layer of the recipe search (searchcalculation): it turns the four
// search slots into statements and writes what they find into the NavigationState.
// Its only state is the search pattern, (0, 0) until getSearchPattern first runs;
// each list it writes is a new list, so a reader that kept an earlier one keeps it.
// One lives per App for the whole run.
class SearchCalculation final : public SearchQueryLayer {
public:
    // `db` is the App's handle, which the update reopens in place.
    SearchCalculation(const Database& db, NavigationState& state) : db_(db), state_(state) {}

    // n and c from the current slot uids.
    void getSearchPattern() override;
    // searchRecipeList, searchRecipeAmount; recipeResultListID and lastViewedRecipeID
    // are the first uid, 0 without a result.
    void getRecipeList() override;
    // searchIngredList, searchIngredAmount.
    void getIngredChoiceList() override;
    // With the category slot empty: searchCatList, searchCatAmount and, when there is
    // a row, searchCatTitle. With a category in the slot only searchCatAmount := 1.
    void getCatChoiceList() override;
    // freshRecipeList and freshRecipeListAmount.
    void getFreshRecipeList();

    SearchPattern pattern() const { return pattern_; }

private:
    const Database& db_;
    NavigationState& state_;
    SearchPattern pattern_;
};

} // namespace olv
