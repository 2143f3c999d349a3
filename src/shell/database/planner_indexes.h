#pragma once

#include "shell/database/database.h"

namespace olv {

// The indexes the planner's and the shopping list's statements search by: the lines on
// the planner (by recipe), the lines to buy (by ingredient) and the planned recipes (by
// title). Each holds only the rows its condition names, so it stays small and costs
// the other writes nothing. Indexes that exist already are kept; false when one could
// not be made (the statements then still work, only slower).
bool addPlannerIndexes(const Database& db);

} // namespace olv
