#pragma once

#include "planner/shopping_entry.h"
#include "planner/shopping_queries.h"

#include <vector>

namespace olv {

// The sizes of the list, in content units.
struct ShoppingListSizes {
    float headerHeight = 0;
    float headerGap = 0;   // above every header but the first
    float headerExtra = 0; // counted below a header when it goes, not laid out
    float itemHeight = 0;
    float divider = 0; // two device pixels, under every header and item
};

ShoppingListSizes shoppingListSizes(bool isTablet, float contentScale);

// For each category in the given order its header, then the items of the merged
// rows listed under it, in row order, each with its line text. A header's
// itemHeight counts the gap above it (the first one's too), an item's its height;
// both with the line under them.
std::vector<ShoppingEntry> buildShoppingEntries(const std::vector<ShoppingCategory>& categories,
                                                const std::vector<ShoppingRow>& mergedRows,
                                                const ShoppingListSizes& sizes);

} // namespace olv
