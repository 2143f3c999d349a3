#pragma once

#include "planner/planner_queries.h"
#include "planner/planner_row.h"
#include "shell/navigation/navigation_state.h"

#include <vector>

namespace olv {

// The sizes of the list, in content units.
struct PlannerListSizes {
    float headerHeight = 0; // at least; a header grows to fit its texts
    float groupGap = 0;     // above every header but the first
    float groupBottom = 0;  // below every group's last row
    float entryHeight = 0;
    float divider = 0; // two device pixels, under every row
};

PlannerListSizes plannerListSizes(bool isTablet, float contentScale);

// Free-text entries: ingredient 9999 "Weitere Zutat" and every uid above it.
constexpr bool isFreeTextIngredient(std::int64_t ingredid) { return ingredid >= 9999; }

// The rows the planner shows: for each recipe its header and its entries (scaled
// to the chosen portions), then the own group when there are own entries. Entry
// rows start marked when struck. Header heights are the nominal ones.
std::vector<PlannerRow> buildPlannerRows(const PlannerContents& contents, const PlannerListSizes& sizes);

// The header's subtitle: the category, " für " and the portions with " Portion" or " Portionen".
std::string plannerRecipeSubtitle(const PlannerListRecipe& recipe);

// Replaces recipeOnPlannerList with the planner recipes' uids; with at least one,
// sets the amount and points the id fields at the first. Without any, those four
// fields keep their values.
void setPlannerNavigationState(NavigationState& state, const std::vector<PlannerListRecipe>& recipes);

// Takes the first occurrence of `uid` out of recipeOnPlannerList; the other fields stay.
void dropFromRecipeOnPlannerList(NavigationState& state, std::int64_t uid);

// The position (from 1) of the first occurrence of `uid` in recipeOnPlannerList; 0 when absent.
int positionInRecipeOnPlannerList(const NavigationState& state, std::int64_t uid);

} // namespace olv
