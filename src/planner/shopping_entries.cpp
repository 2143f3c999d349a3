/*
 * Flattens categories and their merged rows into one list of headers and items in display order,
 * each with the height it gives up when it goes. The rows are first grouped by category; walking
 * the categories then fixes the order, and the positions are numbered last.
 */
#include "planner/shopping_entries.h"

#include "planner/shopping_line_text.h"

#include <map>

namespace olv {

namespace {

constexpr float dividerPixels = 2;

} // namespace

ShoppingListSizes shoppingListSizes(bool isTablet, float contentScale)
{
    // The scale is content units per device pixel, so at 320 / 750 the two-pixel line is about
    // 0.85 units high.
    const float divider = dividerPixels * contentScale;
    if (isTablet) {
        return {.headerHeight = 44, .headerGap = 25, .headerExtra = 3, .itemHeight = 50, .divider = divider};
    }
    return {.headerHeight = 30, .headerGap = 15, .headerExtra = 0, .itemHeight = 36, .divider = divider};
}

std::vector<ShoppingEntry> buildShoppingEntries(const std::vector<ShoppingCategory>& categories,
                                                const std::vector<ShoppingRow>& mergedRows,
                                                const ShoppingListSizes& sizes)
{
    // The groups point into mergedRows instead of copying rows, and keep the order of the rows
    // within a category. A row whose catid matches none of the given categories yields no entry.
    std::map<std::int64_t, std::vector<const ShoppingRow*>> rowsOfCategory;
    for (const ShoppingRow& row : mergedRows) {
        rowsOfCategory[row.catid].push_back(&row);
    }
    std::vector<ShoppingEntry> entries;
    for (const ShoppingCategory& category : categories) {
        entries.push_back({.type = ShoppingEntryType::cat,
                           .categoryID = category.uid,
                           .title = category.title,
                           .itemHeight = sizes.headerGap + sizes.headerHeight + sizes.headerExtra + sizes.divider});
        // A category without rows gets an empty group here, so its header stands alone.
        for (const ShoppingRow* row : rowsOfCategory[category.uid]) {
            entries.push_back({.type = ShoppingEntryType::ing,
                               .categoryID = category.uid,
                               .title = shoppingLineText(*row),
                               .ingredID = row->ingredid,
                               .unitID = row->unitid,
                               .title_add = row->title_add,
                               .buy = 1,
                               .itemHeight = sizes.itemHeight + sizes.divider,
                               .keys = row->keys});
        }
    }
    // Numbered from 1, so an entry's index is its position in the vector plus one.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i].index = static_cast<int>(i) + 1;
    }
    return entries;
}

} // namespace olv
