#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace olv {

// The navigation state keeps the counts of its lists and positions in them (from 1)
// as int. Lists stay far below INT_MAX items; a larger count or position is held at
// INT_MAX rather than wrapped to a negative number.

// A list's size, or a position already counted from 1.
int countOf(std::size_t size);

// The position (from 1) of the item at `offset` (from 0).
int positionAt(std::size_t offset);

// The position (from 1) of the first occurrence of `id` in `ids`; none when absent.
std::optional<int> firstPositionOf(const std::vector<std::int64_t>& ids, std::int64_t id);

} // namespace olv
