/*
 * Turns the planner's query results into the flat list of rows the page shows, and maintains the
 * planner recipes in the navigation state. Building first groups the entries by recipe, then
 * writes each header followed by its entries, adds the user's own group at the end and numbers the
 * rows last. The navigation functions work on recipe uids alone and do not touch the rows.
 */
#include "planner/planner_rows.h"

#include "planner/planner_line_text.h"
#include "shell/navigation/list_position.h"
#include "shell/text/amount_text.h"

#include <algorithm>
#include <unordered_map>

namespace olv {
namespace {

constexpr float dividerPixels = 2;

} // namespace

PlannerListSizes plannerListSizes(bool isTablet, float contentScale)
{
    // At a content scale of 0.5 the divider is 1 content unit high.
    const float divider = dividerPixels * contentScale;
    if (isTablet) {
        return {.headerHeight = 50, .groupGap = 30, .groupBottom = 5, .entryHeight = 50, .divider = divider};
    }
    return {.headerHeight = 36, .groupGap = 20, .groupBottom = 0, .entryHeight = 36, .divider = divider};
}

std::string plannerRecipeSubtitle(const PlannerListRecipe& recipe)
{
    // Only exactly 1 takes the singular: 1 gives " für 1 Portion", while 0 and 4 both give "
    // Portionen".
    return recipe.category + " für " + std::to_string(recipe.portions) +
           (recipe.portions == 1 ? " Portion" : " Portionen");
}

namespace {

PlannerRow headerRow(std::int64_t recipeID, std::string title, std::string title2, const PlannerListSizes& sizes)
{
    // The header carries the group's gap and bottom space, so removing a whole group gives those
    // up too. On a tablet with a divider of 1 that is 50 + 30 + 5 + 1 = 86.
    return PlannerRow{.type = PlannerRowType::rec,
                      .recipeID = recipeID,
                      .title = std::move(title),
                      .title2 = std::move(title2),
                      .itemHeight = sizes.headerHeight + sizes.groupGap + sizes.groupBottom + sizes.divider};
}

PlannerRow entryRow(std::int64_t recipeID, const PlannerListEntry& entry, double x, const PlannerListSizes& sizes)
{
    // Any value other than 0 counts as to buy, which keeps the row's buy at 0 or 1 for the
    // comparisons in the row edits.
    const int buy = entry.buy == 0 ? 0 : 1;
    const PlannerEntryKind kind = recipeID == 0 ? PlannerEntryKind::own : PlannerEntryKind::recipe;
    // A struck entry starts in the same state that setRowsBuy gives a row struck on the page.
    return PlannerRow{.type = PlannerRowType::ing,
                      .recipeID = recipeID,
                      .title = plannerLineText(entry, x, kind),
                      .ingredID = entry.ingredid,
                      .unitID = entry.unitid,
                      .title_add = entry.title_add,
                      .buy = buy,
                      .numchar = entry.numchar,
                      .itemHeight = sizes.entryHeight + sizes.divider,
                      .clear = buy == 0 ? RowClear::marked : RowClear::kept};
}

// The planner entries of each recipe, in the order of the query.
std::unordered_map<std::int64_t, std::vector<const PlannerListEntry*>> entriesByRecipe(
    const std::vector<PlannerListEntry>& entries)
{
    // The pointers refer to elements of `entries`, so the map must not outlive that vector, nor
    // may the vector change meanwhile.
    std::unordered_map<std::int64_t, std::vector<const PlannerListEntry*>> byRecipe;
    for (const PlannerListEntry& entry : entries) {
        byRecipe[entry.recipeid].push_back(&entry);
    }
    return byRecipe;
}

} // namespace

std::vector<PlannerRow> buildPlannerRows(const PlannerContents& contents, const PlannerListSizes& sizes)
{
    const auto byRecipe = entriesByRecipe(contents.entries);
    std::vector<PlannerRow> rows;
    // Room for every header and entry, with 1 for the own group's header. Own entries are in both
    // entry lists, so this can be more than is used.
    rows.reserve(contents.recipes.size() + contents.entries.size() + contents.ownEntries.size() + 1);
    for (const PlannerListRecipe& recipe : contents.recipes) {
        rows.push_back(headerRow(recipe.uid, recipe.title, plannerRecipeSubtitle(recipe), sizes));
        // Worked out once per recipe and applied to the unrounded amounts; plannerLineText rounds
        // afterwards.
        const double factor = portionFactor(static_cast<double>(recipe.portions), recipe.persons);
        // A recipe without entries still shows its header. Entries under recipe 0 are not looked
        // up for the own group, which is built from ownEntries below.
        if (const auto entries = byRecipe.find(recipe.uid); entries != byRecipe.end()) {
            for (const PlannerListEntry* entry : entries->second) {
                rows.push_back(entryRow(recipe.uid, *entry, entry->amount * factor, sizes));
            }
        }
    }
    if (!contents.ownEntries.empty()) {
        rows.push_back(headerRow(0, "Weitere Zutaten", "selbst hinzugefügt", sizes));
        for (const PlannerListEntry& entry : contents.ownEntries) {
            // Own entries show amount_planner as it is, without a portion factor.
            rows.push_back(entryRow(0, entry, entry.amount_planner, sizes));
        }
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Numbered once all groups are in place, so the index runs on across them; the row at
        // vector position 0 has index 1.
        rows[i].index = static_cast<int>(i) + 1;
    }
    return rows;
}

void setPlannerNavigationState(NavigationState& state, const std::vector<PlannerListRecipe>& recipes)
{
    std::vector<std::int64_t> uids;
    for (const PlannerListRecipe& recipe : recipes) {
        uids.push_back(recipe.uid);
    }
    state.recipeOnPlannerList = SharedList<std::int64_t>(uids);
    // The list has been replaced by now, even with an empty one. Leaving here also keeps front()
    // from being called on an empty vector.
    if (uids.empty()) {
        return;
    }
    state.recipeOnPlannerAmount = countOf(uids.size());
    state.recipeOnPlannerID = uids.front();
    state.recipeOnPlannerLastViewedID = uids.front();
    // Belongs to the first uid set above, as positions count from 1.
    state.recipeOnPlannerLastViewedIndex = 1;
}

void dropFromRecipeOnPlannerList(NavigationState& state, std::int64_t uid)
{
    // Edits a copy and stores it as a new list; when the uid is absent, the stored list is left
    // untouched.
    std::vector<std::int64_t> uids = state.recipeOnPlannerList.items();
    const auto first = std::find(uids.begin(), uids.end(), uid);
    if (first == uids.end()) {
        return;
    }
    uids.erase(first);
    state.recipeOnPlannerList = SharedList<std::int64_t>(std::move(uids));
}

int positionInRecipeOnPlannerList(const NavigationState& state, std::int64_t uid)
{
    // 0 cannot be mistaken for a position: in the list 12, 7, 9 the uid 7 is at 2 and the uid 5
    // gives 0.
    return firstPositionOf(state.recipeOnPlannerList.items(), uid).value_or(0);
}

} // namespace olv
