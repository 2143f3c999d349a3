#pragma once

#include "planner/shopping_entry.h"

#include <string>
#include <vector>

namespace olv {

// The two lines of the count box and what the count decides beside them.
struct ShoppingCountLines {
    std::string line1;
    std::string line2;
    bool showDoneIcon = false;   // no entry at all is present
    bool showSortButton = false; // more than one header is present
    friend bool operator==(const ShoppingCountLines&, const ShoppingCountLines&) = default;
};

// Counts the present items (n) and headers (c); the phrase names the order of
// `sortId` (shoppingSortOrder).
ShoppingCountLines shoppingCountLines(const std::vector<ShoppingEntry>& entries, int sortId);

} // namespace olv
