#pragma once

#include "shell/database/database.h"

#include <cstdint>
#include <optional>

namespace olv {

// The statements every screen runs on a recipe's own state, so that all of them
// write the same rows the same way. `uid` is a recipe uid of at least 1; the
// user's own planner entries (recipe 0) are never touched. Each function is one
// user action: its statements are stored together or not at all, and it is true
// when they were stored.

// The recipe and all its ingredient entries go on the planner, every entry to buy;
// with a `factor` the entries are scaled by it as well (see scaleRecipeEntries).
[[nodiscard]] bool putRecipeOnPlanner(const Database& db, std::int64_t uid, std::optional<double> factor = {});

// What the file holds of a recipe's marks, to show again after a failed write.
struct StoredRecipeMarks {
    bool favorite = false;
    bool onPlanner = false;
};

// The recipe's marks as stored; none when its row cannot be read.
std::optional<StoredRecipeMarks> readRecipeMarks(const Database& db, std::int64_t uid);

// The number of the recipe's entries that are struck or bought (`buy` 0).
std::int64_t countStruckEntries(const Database& db, std::int64_t uid);

// The recipe and all its ingredient entries leave the planner; none stays to buy.
[[nodiscard]] bool takeRecipeOffPlanner(const Database& db, std::int64_t uid);

// Marks the recipe as a favourite or not; the text column keeps '1' or '0'.
[[nodiscard]] bool setRecipeFavorite(const Database& db, std::int64_t uid, bool favorite);

// Sets every entry's `amount_planner` to its base `amount` times `factor`. A factor
// that is not finite (a recipe written for 0 persons) scales by 1, so no infinity
// or NaN reaches the planner and the shopping list.
[[nodiscard]] bool scaleRecipeEntries(const Database& db, std::int64_t uid, double factor);

// Stores the chosen portions and rescales the entries by portions / persons. Only
// a number of portions above 0 changes anything (any other is no failure); without
// a usable `persons` the entries are scaled by 1.
[[nodiscard]] bool setRecipePortions(const Database& db, std::int64_t uid, std::optional<std::int64_t> portions,
                       std::optional<double> persons);

} // namespace olv
