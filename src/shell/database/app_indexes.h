#pragma once

#include "shell/database/database.h"

namespace olv {

// The indexes the app's statements search by, beyond those the file brings: the lines
// on the planner (by recipe), the lines to buy (by ingredient) and the planned recipes
// (by title), each holding only the rows its condition names, so it stays small and
// costs other writes nothing; the recipes by category, which tells the recipes that
// have their category without reading the recipe rows; and the recipes by title, which
// lists every recipe in its order without reading or sorting the rows. Indexes that
// exist are kept; false when one could not be made (the statements still work, only
// slower).
[[nodiscard]] bool addAppIndexes(const Database& db);

} // namespace olv
