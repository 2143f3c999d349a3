/*
 * Narrows sizes and offsets to int, comparing them as size_t before the cast so that large values
 * are capped.
 */
#include "shell/navigation/list_position.h"

#include <algorithm>
#include <limits>

namespace olv {
namespace {

constexpr std::size_t largestInt = static_cast<std::size_t>(std::numeric_limits<int>::max());

} // namespace

int countOf(std::size_t size)
{
    return static_cast<int>(std::min(size, largestInt));
}

int positionAt(std::size_t offset)
{
    // Tested before adding 1, which would overflow at INT_MAX; offset 0 gives 1, and INT_MAX - 1
    // gives INT_MAX.
    return offset >= largestInt ? std::numeric_limits<int>::max() : static_cast<int>(offset) + 1;
}

std::optional<int> firstPositionOf(const std::vector<std::int64_t>& ids, std::int64_t id)
{
    const auto found = std::find(ids.begin(), ids.end(), id);
    if (found == ids.end()) {
        return std::nullopt;
    }
    return positionAt(static_cast<std::size_t>(found - ids.begin()));
}

} // namespace olv
