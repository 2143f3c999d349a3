#pragma once

#include <cstdint>
#include <string>

namespace olv {

// "rec": a group header; "ing": an entry row.
enum class PlannerRowType { rec, ing };

// Where a row stands in the removals of the page.
enum class RowClear {
    kept,    // shown; stays on the next compaction
    marked,  // a struck entry, or a header or entry a removal fades: gone with the next compaction
    going,   // faded by a clearing that waits for its compaction: only that compaction takes it
    removed, // hidden, untouchable, uncounted, skipped by every later edit
};

// One row of the planner list, in display order.
struct PlannerRow {
    int index = 0; // position from 1
    PlannerRowType type = PlannerRowType::ing;
    std::int64_t recipeID = 0; // 0: the own group
    std::string title;         // header: the recipe's title; entry: its line text
    std::string title2;        // header only
    std::int64_t ingredID = 0; // entry only, with unitID and title_add
    std::int64_t unitID = 0;
    std::string title_add;
    int buy = 1;              // entry only: 1 to buy, 0 struck
    std::int64_t numchar = 0; // entry only: sets the strike's length
    float itemHeight = 0;     // the height the row gives up when it is removed
    RowClear clear = RowClear::kept;

    bool isHeader() const { return type == PlannerRowType::rec; }
    bool isEntry() const { return type == PlannerRowType::ing; }
    bool isRemoved() const { return clear == RowClear::removed; }
    // Still on the page and open to edits: neither removed nor waiting to go.
    bool isStanding() const { return clear == RowClear::kept || clear == RowClear::marked; }
};

} // namespace olv
