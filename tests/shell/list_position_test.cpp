/*
 * Checks the conversion of unsigned sizes and 64-bit ids to one-based int positions, at the upper
 * edge of int and for repeated, absent and very large ids.
 */
#include "shell/navigation/list_position.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace olv {
namespace {

constexpr int largestInt = std::numeric_limits<int>::max();
// The cast comes before the sum, because largestInt + 5 computed in int would overflow.
constexpr std::size_t beyondInt = static_cast<std::size_t>(largestInt) + 5;

TEST(ListPosition, CountsAndPositionsAreHeldAtTheLargestIntNeverWrapped)
{
    const struct {
        std::size_t size;
        int count;
        int position; // of the item at offset `size`
    } cases[] = {
        {0, 0, 1},
        {1, 1, 2},
        {static_cast<std::size_t>(largestInt) - 1, largestInt - 1, largestInt},
        {static_cast<std::size_t>(largestInt), largestInt, largestInt},
        {beyondInt, largestInt, largestInt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(countOf(c.size), c.count);
        EXPECT_EQ(positionAt(c.size), c.position);
    }
}

TEST(ListPosition, TheFirstOccurrenceOfAnIdCountsFromOne)
{
    // 4'294'967'303 cut to 32 bits is 7, so a narrowed comparison would report position 2 instead
    // of 4.
    const std::vector<std::int64_t> ids{3'000'000'000, 7, 3'000'000'000, 4'294'967'303};
    EXPECT_EQ(firstPositionOf(ids, 3'000'000'000), 1);
    EXPECT_EQ(firstPositionOf(ids, 7), 2);
    EXPECT_EQ(firstPositionOf(ids, 4'294'967'303), 4) << "2^32 + 7 is not 7";
    EXPECT_EQ(firstPositionOf(ids, 8), std::nullopt);
    EXPECT_EQ(firstPositionOf({}, 7), std::nullopt);
}

} // namespace
} // namespace olv
