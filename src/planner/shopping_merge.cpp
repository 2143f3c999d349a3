#include "planner/shopping_merge.h"

#include <algorithm>

namespace olv {
namespace {

void addKeys(std::vector<ShoppingItemKey>& keys, const std::vector<ShoppingItemKey>& more)
{
    for (const ShoppingItemKey& key : more) {
        const bool known = std::any_of(keys.begin(), keys.end(), [&key](const ShoppingItemKey& k) {
            return k.ingredient == key.ingredient && k.titleAdd == key.titleAdd && k.unit == key.unit;
        });
        if (!known) {
            keys.push_back(key);
        }
    }
}

// Rows [first, last) into rows[first], summed from the end backwards.
ShoppingRow mergedRun(std::vector<ShoppingRow>& rows, std::size_t first, std::size_t last)
{
    ShoppingRow merged = std::move(rows[first]);
    double amount = 0;
    double amountPlanner = 0;
    for (std::size_t j = last - 1; j > first; --j) {
        amount = rows[j].amount + amount;
        amountPlanner = rows[j].amount_planner + amountPlanner;
    }
    merged.amount += amount;
    merged.amount_planner += amountPlanner;
    for (std::size_t j = first + 1; j < last; ++j) {
        addKeys(merged.keys, rows[j].keys);
    }
    return merged;
}

} // namespace

// The rows of a run keep their own fields while they are merged, so the runs are
// found by comparing each original row with the next; one pass, no erasing.
void mergeShoppingRows(std::vector<ShoppingRow>& rows)
{
    std::vector<ShoppingRow> merged;
    merged.reserve(rows.size());
    std::size_t first = 0;
    while (first < rows.size()) {
        std::size_t last = first + 1;
        while (last < rows.size() && sameShoppingItem(itemKeyOf(rows[last - 1]), itemKeyOf(rows[last]))) {
            ++last;
        }
        merged.push_back(mergedRun(rows, first, last));
        first = last;
    }
    rows = std::move(merged);
}

} // namespace olv
