#pragma once

#include "shell/database/database.h"

namespace olv {

// The columns and rows the app adds to a recipe database file. A column is added
// only when the table lacks it, so running a migration again changes nothing and
// every failed statement is a real failure. Each function is true when everything
// it had to write was written.

// Adds `fresh` to olvapp_recipe: text '0' or '1', '0' by default.
[[nodiscard]] bool addFreshColumn(const Database& db);
// Adds `favorite` to olvapp_recipe: text '0' or '1', '0' by default.
[[nodiscard]] bool addFavoriteColumn(const Database& db);

// At every start, right after the live file is opened: `fresh`, then `favorite`.
[[nodiscard]] bool runStartUpMigration(const Database& db);

// On a downloaded file, before the user's state is copied into it: the four planner
// columns of olvapp_ingrediententry, the ingredient row 9999 "Weitere Zutat", and
// store category 22 for every ingredient that has none (cat_store 0). `fresh` and
// `favorite` are added later in the merge, with the two functions above.
[[nodiscard]] bool runDownloadMigration(const Database& db);

} // namespace olv
