#pragma once

#include "planner/shopping_queries.h"

#include <vector>

namespace olv {

// Merges each run of neighbouring rows that are one item by sameShoppingItem (each
// row compared with the one after it) into the run's first row: it carries the
// sums of amount and amount_planner, keeps its other fields and takes the keys of
// every row it absorbed. Equal items that another row separates stay apart.
void mergeShoppingRows(std::vector<ShoppingRow>& rows);

} // namespace olv
