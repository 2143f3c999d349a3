#pragma once

#include "planner/shopping_queries.h"

#include <string>

namespace olv {

// The text of a shopping-list item from its merged row, for x = its amount_planner:
// the number (when the unit shows one: rounded, decimal comma, no thousands
// point), the unit word (unit 2 never; without a number the unit's own singular
// word), then always a blank and the name: a free-text own entry's text, else the
// plural, and the singular only for a number of at most 1 without a unit (useunit 0).
std::string shoppingLineText(const ShoppingRow& row);

} // namespace olv
