/*
 * Takes entries from present to ticked and from ticked to compacted. A tick-off marks entries and
 * returns their positions; nothing is erased, so positions handed out earlier stay valid. A later
 * compaction picks up whatever was ticked since the last one and works out how far the entries
 * below move up.
 */
#include "planner/shopping_entry_edits.h"

#include <algorithm>

namespace olv {
namespace {

void tick(ShoppingEntry& entry)
{
    entry.clear = ShoppingClear::ticked;
    if (entry.isItem()) {
        entry.buy = 0;
    }
}

bool categoryHasItemPresent(const std::vector<ShoppingEntry>& entries, std::int64_t categoryID)
{
    return std::any_of(entries.begin(), entries.end(), [categoryID](const ShoppingEntry& e) {
        return e.isItem() && e.categoryID == categoryID && e.isPresent();
    });
}

std::optional<std::size_t> presentHeaderOf(const std::vector<ShoppingEntry>& entries, std::int64_t categoryID)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].isHeader() && entries[i].categoryID == categoryID && entries[i].isPresent()) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace

TickOff tickOffItem(std::vector<ShoppingEntry>& entries, std::size_t i)
{
    TickOff ticked;
    // The bounds test must come first, because the other two index the vector. An entry that is
    // already ticked also ends here, so a second touch changes nothing.
    if (i >= entries.size() || !entries[i].isItem() || !entries[i].isPresent()) {
        return ticked;
    }
    tick(entries[i]);
    ticked.items.push_back(i);
    const std::int64_t categoryID = entries[i].categoryID;
    // Asked after the item itself was ticked, so it no longer counts: for the category's last item
    // this finds none, and the header goes with it.
    if (!categoryHasItemPresent(entries, categoryID)) {
        ticked.header = presentHeaderOf(entries, categoryID);
        if (ticked.header) {
            tick(entries[*ticked.header]);
        }
    }
    return ticked;
}

TickOff tickOffCategory(std::vector<ShoppingEntry>& entries, std::size_t i)
{
    TickOff ticked;
    if (i >= entries.size() || !entries[i].isHeader() || !entries[i].isPresent()) {
        return ticked;
    }
    tick(entries[i]);
    ticked.header = i;
    for (std::size_t j = 0; j < entries.size(); ++j) {
        if (entries[j].isItem() && entries[j].categoryID == entries[i].categoryID && entries[j].isPresent()) {
            tick(entries[j]);
            ticked.items.push_back(j);
        }
    }
    return ticked;
}

Compaction compactShoppingEntries(std::vector<ShoppingEntry>& entries)
{
    Compaction compaction;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        ShoppingEntry& entry = entries[i];
        if (entry.clear == ShoppingClear::ticked) {
            // Leaving the ticked state makes each height count once; a second call without new
            // tick-offs returns a shift of 0 and empty lists.
            entry.clear = ShoppingClear::compacted;
            compaction.shift += entry.itemHeight;
            compaction.removed.push_back(i);
        } else if (compaction.shift > 0) {
            // With heights 46, 37, 37, 37 and the second and third ticked, the shift grows to 74
            // and the fourth entry moves by 74. The first is not listed, as nothing above it went.
            compaction.moved.push_back({i, compaction.shift});
        }
    }
    return compaction;
}

} // namespace olv
