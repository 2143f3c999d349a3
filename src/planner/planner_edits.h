#pragma once

#include "shell/database/database.h"

#include <cstdint>
#include <string>

namespace olv {

// Each edit is one user action: its statements are stored together or not at all,
// and it is true when they were stored.

// The database entries one entry row stands for: those that agree with it in
// recipe, ingredient, unit and title_add.
struct PlannerEntryKey {
    std::int64_t recipe = 0;
    std::int64_t ingredient = 0;
    std::int64_t unit = 0;
    std::string title_add;
};

// Strikes (buy 0) or unstrikes (buy 1) the entries of `key` that are on the
// planner; an entry off the planner never becomes one to buy.
[[nodiscard]] bool setPlannerEntryBuy(const Database& db, const PlannerEntryKey& key, int buy);

// A recipe group's X (recipeID > 0): the recipe and its entries leave the planner.
// The own group's X (recipeID 0): every own entry is deleted, struck or not.
[[nodiscard]] bool removePlannerGroup(const Database& db, std::int64_t recipeID);

// "alle": nothing stays on the planner, no entry to buy, no own entry.
[[nodiscard]] bool clearPlanner(const Database& db);

// "nur markierte": struck recipe entries leave the planner, struck own entries are
// deleted, and every planner recipe without an entry left on it leaves the planner.
[[nodiscard]] bool clearStruckPlannerEntries(const Database& db);

} // namespace olv
