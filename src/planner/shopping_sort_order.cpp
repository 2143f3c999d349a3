/*
 * Maps a sort id to a fixed row of column, title and phrase, and copies column and title into the
 * navigation state.
 */
#include "planner/shopping_sort_order.h"

#include <array>

namespace olv {

const ShoppingSortOrder& shoppingSortOrder(int id)
{
    // Static, so the returned reference stays valid after the call.
    static constexpr std::array<ShoppingSortOrder, 3> orders = {{
        {1, "sort1", "Supermarkt", "sortiert für Supermarkt"},
        {2, "sort2", "Discounter", "sortiert für Discounter"},
        {3, "sort3", "alphabetisch", "alphabetisch sortiert"},
    }};
    // An id such as 0 or 7 falls through to the third row.
    return id == 1 ? orders[0] : id == 2 ? orders[1] : orders[2];
}

void deriveShoppingSortOrder(NavigationState::SortShoppingList& sort)
{
    const ShoppingSortOrder& order = shoppingSortOrder(sort.id);
    sort.col = order.col;
    sort.title = order.title;
}

} // namespace olv
