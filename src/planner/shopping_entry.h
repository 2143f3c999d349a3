#pragma once

#include "shell/shopping/same_shopping_item.h"

#include <cstdint>
#include <string>
#include <vector>

namespace olv {

// "cat": a store category's header; "ing": an item under it.
enum class ShoppingEntryType { cat, ing };

// Where an entry stands in the tick-offs of the page.
enum class ShoppingClear {
    present,   // shown, counted and touchable
    ticked,    // ticked off and fading: uncounted, untouchable, gone with the next compaction
    compacted, // removed by a compaction: out of every later count, tick-off and compaction
};

// One entry of the shopping list, in display order.
struct ShoppingEntry {
    int index = 0; // position from 1
    ShoppingEntryType type = ShoppingEntryType::ing;
    std::int64_t categoryID = 0; // header: its own; item: the category it is listed under
    std::string title;           // header: the category's title; item: its line text
    std::int64_t ingredID = 0;   // item only: of its first row, with unitID and title_add
    std::int64_t unitID = 0;
    std::string title_add;
    int buy = 1;          // item only: 1 while listed, 0 once ticked off
    float itemHeight = 0; // the height by which the entries below move up when this one goes
    ShoppingClear clear = ShoppingClear::present;
    // Item only: the entries its tick-off sets to bought, those of every merged row.
    std::vector<ShoppingItemKey> keys;

    bool isHeader() const { return type == ShoppingEntryType::cat; }
    bool isItem() const { return type == ShoppingEntryType::ing; }
    bool isPresent() const { return clear == ShoppingClear::present; }
};

} // namespace olv
