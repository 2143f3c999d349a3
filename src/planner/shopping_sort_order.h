#pragma once

#include "shell/navigation/navigation_state.h"

#include <string_view>

namespace olv {

// One order of the shopping list's store categories, by the sort id that
// P5_sortierung writes.
struct ShoppingSortOrder {
    int id = 3;
    std::string_view col;    // the ordering column of olvapp_storecat
    std::string_view title;
    std::string_view phrase; // how the count line names the order
};

// 1 the supermarket's way, 2 the discounter's, every other id alphabetical (3).
// The column names come from this fixed table only.
const ShoppingSortOrder& shoppingSortOrder(int id);

// Sets col and title of the shopping list's sort order from its id.
void deriveShoppingSortOrder(NavigationState::SortShoppingList& sort);

} // namespace olv
