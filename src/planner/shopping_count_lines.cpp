/*
 * Turns the list's present entries into the count box's text and its two flags. Items and headers
 * are tallied separately, so entries that were ticked off or compacted no longer count, and the
 * two tallies then pick the wording.
 */
#include "planner/shopping_count_lines.h"

#include "planner/shopping_sort_order.h"

namespace olv {

ShoppingCountLines shoppingCountLines(const std::vector<ShoppingEntry>& entries, int sortId)
{
    int items = 0;
    int categories = 0;
    for (const ShoppingEntry& entry : entries) {
        if (entry.isPresent()) {
            ++(entry.isHeader() ? categories : items);
        }
    }
    ShoppingCountLines lines{.showDoneIcon = items == 0 && categories == 0, .showSortButton = categories > 1};
    if (items == 0) {
        lines.line1 = "Einkauf erledigt";
    } else if (items == 1) {
        lines.line1 = "1 Zutat auf der Einkaufsliste";
    } else if (categories > 1) {
        // With 5 items under 2 headers, line1 ends in a blank and line2 starts "in 2 Kategorien,
        // ", followed by the phrase. In the other cases line2 stays empty.
        lines.line1 = std::to_string(items) + " Zutaten auf der Einkaufsliste ";
        lines.line2 = "in " + std::to_string(categories) + " Kategorien, " +
                      std::string(shoppingSortOrder(sortId).phrase);
    } else {
        lines.line1 = std::to_string(items) + " Zutaten auf der Einkaufsliste";
    }
    return lines;
}

} // namespace olv
