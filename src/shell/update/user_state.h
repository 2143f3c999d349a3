#pragma once

#include "shell/database/database.h"
#include "shell/database/sql_value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace olv {

// What the user has made of the live recipe database, read so that it can be
// carried into a downloaded one. Values travel as stored.
struct PlannerRecipe {
    SqlValue uid;
    SqlValue portionen;
};

// An ingredient line on the planner: a recipe's line (recipe > 0) or an own entry
// of the user's (recipe 0).
struct PlannerLine {
    SqlValue recipe;
    SqlValue ingredient;
    SqlValue unit;
    SqlValue amount;
    SqlValue amountPlanner;
    std::string titleAdd; // '' when empty or missing
    SqlValue onplanner;
    SqlValue buy;
};

struct UserState {
    std::vector<PlannerRecipe> plannerRecipes;
    std::vector<PlannerLine> plannerLines; // of recipes, ordered by uid
    std::vector<PlannerLine> ownEntries;   // ordered by uid
    std::vector<SqlValue> favorites;       // recipe uids
};

// Reads the user's state from the live file; none when a read fails, so that a
// state that could not be read is never taken for an empty one.
std::optional<UserState> readUserState(const Database& live);

// The four parts of the state, each read on its own; none when its read fails.
std::optional<std::vector<PlannerRecipe>> readPlannerRecipesToCarry(const Database& db);
std::optional<std::vector<SqlValue>> readFavoritesToCarry(const Database& db);
std::optional<std::vector<PlannerLine>> readPlannerLinesToCarry(const Database& db);
std::optional<std::vector<PlannerLine>> readOwnEntriesToCarry(const Database& db);

// Each writes one part of the state into the downloaded file and is false when a
// statement fails. Recipes and lines the downloaded file lacks take nothing.

// The recipe goes on the planner with the carried portions.
bool carryPlannerRecipes(const Database& downloaded, const std::vector<PlannerRecipe>& recipes);
// Every line of the same recipe and ingredient takes the carried line's values.
bool carryPlannerLines(const Database& downloaded, const std::vector<PlannerLine>& lines);
// Each entry is added with the table's greatest uid + 1 (1 in an empty table).
bool carryOwnEntries(const Database& downloaded, const std::vector<PlannerLine>& entries);
bool carryFavorites(const Database& downloaded, const std::vector<SqlValue>& favorites);

} // namespace olv
