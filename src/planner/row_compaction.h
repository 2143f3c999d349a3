#pragma once

#include <cstddef>
#include <vector>

namespace olv {

// A row that stays and slides up by the height removed above it.
struct RowShift {
    std::size_t row = 0;
    float shift = 0;
};

// What one compaction of a list did: the rows it removed, the rows that slide up,
// and the whole height removed (by the rows' itemHeight).
struct Compaction {
    std::vector<std::size_t> removed;
    std::vector<RowShift> moved; // only rows with a shift above 0
    float shift = 0;
};

} // namespace olv
