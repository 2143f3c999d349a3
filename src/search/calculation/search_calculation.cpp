/*
 * Runs the search's queries and replaces the lists, counts and first ids in the NavigationState
 * with what they find. After a slot change getSearchPattern has to run first, because the choice
 * and recipe queries combine the stored pattern with the slot uids of the moment. The list of
 * fresh recipes does not depend on the pattern.
 */
#include "search/calculation/search_calculation.h"

#include "shell/database/database.h"
#include "shell/database/recipe_queries.h"
#include "shell/navigation/fresh_recipes.h"
#include "shell/navigation/list_position.h"
#include "shell/navigation/navigation_state.h"

#include <vector>

namespace olv {
namespace {

std::int64_t uidOf(const Statement& row)
{
    return row.integerOr("uid", 0);
}

} // namespace

void SearchCalculation::getSearchPattern()
{
    pattern_ = searchPatternOf(state_.searchButtonParams);
}

void SearchCalculation::getRecipeList()
{
    const SearchStatement query = recipeListStatement(pattern_, state_.searchButtonParams);
    Statement rows = db_.prepareWithValues(query.sql, query.params);
    std::vector<std::int64_t> uids;
    while (rows.next()) {
        uids.push_back(uidOf(rows));
    }
    // The first uid and the count are taken before the vector is moved into the shared list, since
    // it can't be relied on afterwards.
    const std::int64_t first = uids.empty() ? 0 : uids.front();
    state_.searchRecipeAmount = countOf(uids.size());
    state_.searchRecipeList = SharedList<std::int64_t>(std::move(uids));
    state_.recipeResultListID = first;
    // lastViewedRecipeIndex is left alone: currentPosition uses it only where the list holds this
    // id at that place.
    state_.lastViewedRecipeID = first;
}

void SearchCalculation::getIngredChoiceList()
{
    const SearchStatement query = ingredChoiceStatement(pattern_, state_.searchButtonParams);
    Statement rows = db_.prepareWithValues(query.sql, query.params);
    std::vector<IngredientChoice> choices;
    while (rows.next()) {
        choices.push_back({uidOf(rows), rows.textOr("title_pl", "")});
    }
    state_.searchIngredAmount = countOf(choices.size());
    state_.searchIngredList = SharedList<IngredientChoice>(std::move(choices));
}

void SearchCalculation::getCatChoiceList()
{
    // A chosen category is its own single choice, so no query runs, and searchCatList and
    // searchCatTitle keep what they held.
    if (state_.searchButtonParams[3].uid != 0) {
        state_.searchCatAmount = 1;
        return;
    }
    const SearchStatement query = catChoiceStatement(pattern_, state_.searchButtonParams);
    Statement rows = db_.prepareWithValues(query.sql, query.params);
    std::vector<CategoryChoice> choices;
    while (rows.next()) {
        choices.push_back({uidOf(rows), rows.textOr("title", "")});
    }
    if (!choices.empty()) {
        state_.searchCatTitle = choices.front().title; // without a row it keeps the last title
    }
    state_.searchCatAmount = countOf(choices.size());
    state_.searchCatList = SharedList<CategoryChoice>(std::move(choices));
}

void SearchCalculation::getFreshRecipeList()
{
    // The qualifier is needed: the plain name would find this member, which takes no argument.
    storeFreshRecipeList(state_, olv::getFreshRecipeList(db_));
}

} // namespace olv
