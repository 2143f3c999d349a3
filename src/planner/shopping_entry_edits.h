#pragma once

#include "planner/row_compaction.h"
#include "planner/shopping_entry.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace olv {

// The tick-offs of the shopping page on its entries; the scene fades what they
// return and the database follows through shopping_edits.h. Every index is a
// position in `entries`.

// The entries one tick-off turned from present to ticked.
struct TickOff {
    std::vector<std::size_t> items;
    std::optional<std::size_t> header;

    bool empty() const { return items.empty() && !header; }
};

// A present item: buy 0 and ticked, with its category's header once no item of
// that category is present any more. Anything else ticks nothing.
TickOff tickOffItem(std::vector<ShoppingEntry>& entries, std::size_t i);

// A present header: it and every present item of its category are ticked (buy 0).
// Anything else ticks nothing.
TickOff tickOffCategory(std::vector<ShoppingEntry>& entries, std::size_t i);

// Every ticked entry becomes compacted and gives up its itemHeight; every other
// entry after one moves up by the height given up above it.
Compaction compactShoppingEntries(std::vector<ShoppingEntry>& entries);

} // namespace olv
