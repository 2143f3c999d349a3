/*
 * Compares two rows as shopping items and counts the items of a list by taking one off for each
 * neighbouring pair that matches.
 */
#include "shell/shopping/same_shopping_item.h"

namespace olv {

bool sameShoppingItem(const ShoppingItemKey& first, const ShoppingItemKey& second)
{
    if (first.unit != second.unit) {
        return false;
    }
    if (first.ingredient == freeTextIngredient) {
        return first.titleAdd == second.titleAdd;
    }
    return first.ingredient == second.ingredient;
}

int countShoppingItems(const std::vector<ShoppingItemKey>& rows)
{
    // Three matching rows in a run give 3 - 2 = 1; an empty list gives 0, as the loop never runs.
    int items = static_cast<int>(rows.size());
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (sameShoppingItem(rows[i - 1], rows[i])) {
            --items;
        }
    }
    return items;
}

} // namespace olv
