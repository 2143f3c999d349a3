/*
 * Checks the planner's row edits on plain row vectors, without a database or a scene. The tests
 * start from the same ten rows, change them and read the outcome by index. Clearing takes two
 * steps: a mark function picks the rows that are to go and returns their indices, then compactRows
 * takes them out and reports how far the rows below move up. Between the two steps other edits may
 * happen, so a struck row (marked) and a row on its way out (going) are different states.
 */
#include "planner/planner_row_edits.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

PlannerRow header(std::int64_t recipe, float height = 57)
{
    // 57 and the 37 of an entry are the phone heights, 36 + 20 + 0 + 1 and 36 + 1. The expected
    // shifts below are sums of these two.
    return PlannerRow{.type = PlannerRowType::rec, .recipeID = recipe, .itemHeight = height};
}

PlannerRow entry(std::int64_t recipe, std::int64_t ingredient, int buy = 1, std::string titleAdd = "")
{
    return PlannerRow{.type = PlannerRowType::ing,
                      .recipeID = recipe,
                      .ingredID = ingredient,
                      .unitID = 60,
                      .title_add = std::move(titleAdd),
                      .buy = buy,
                      .itemHeight = 37,
                      .clear = buy == 0 ? RowClear::marked : RowClear::kept};
}

// Recipe 1 with Mehl twice (two equal lines) and Ei; recipe 2 with Mehl, struck;
// recipe 3 without entries; own group with two free texts.
std::vector<PlannerRow> sampleRows()
{
    return {header(1),     entry(1, 117),          entry(1, 117),         entry(1, 81), header(2),
            entry(2, 117, 0), header(3),           header(0),             entry(0, 9999, 1, "Kerzen"),
            entry(0, 9999, 1, "Servietten")};
}

TEST(PlannerRowEdits, AStrikeReachesTheEqualRowsOfItsGroupOnly)
{
    auto rows = sampleRows();
    // Row 5 is Mehl as well but belongs to recipe 2, so it is not matched.
    EXPECT_EQ(sameEntryRows(rows, 1), (std::vector<std::size_t>{1, 2}));
    // Rows 8 and 9 share recipe 0, ingredient 9999 and the unit; title_add alone keeps them apart.
    EXPECT_EQ(sameEntryRows(rows, 8), (std::vector<std::size_t>{8}));
    // A header has no equal entries, and an index past the end gives an empty result too.
    EXPECT_TRUE(sameEntryRows(rows, 0).empty());
    EXPECT_TRUE(sameEntryRows(rows, 99).empty());

    setRowsBuy(rows, sameEntryRows(rows, 1), 0);
    EXPECT_EQ(rows[2].buy, 0);
    EXPECT_EQ(rows[2].clear, RowClear::marked);
    EXPECT_EQ(rows[5].buy, 0);
    setRowsBuy(rows, sameEntryRows(rows, 2), 1);
    EXPECT_EQ(rows[1].clear, RowClear::kept);
    EXPECT_EQ(rows[2].buy, 1);
}

TEST(PlannerRowEdits, ClearingTheStruckTakesEmptiedGroupsWithTheirHeaders)
{
    auto rows = sampleRows();
    setRowsBuy(rows, {8, 9}, 0);
    const auto going = markStruckForClearing(rows);
    // The struck entries come first, then the headers left without an unstruck entry. Header 6
    // never had entries and goes with them; header 0 stays because rows 1 to 3 are not struck.
    EXPECT_EQ(going, (std::vector<std::size_t>{5, 8, 9, 4, 6, 7}));
    EXPECT_EQ(rows[0].clear, RowClear::kept);

    // A row struck while the clearing waits is not taken by its compaction.
    setRowsBuy(rows, {3}, 0);
    std::optional<std::int64_t> pending;
    const Compaction c = compactRows(rows, pending);
    EXPECT_EQ(c.removed, (std::vector<std::size_t>{4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(rows[3].clear, RowClear::marked);
    // Three headers and three entries go: 171 + 111 = 282. Nothing is left below row 4, so no row
    // has to move.
    EXPECT_FLOAT_EQ(c.shift, 57 * 3 + 37 * 3);
    EXPECT_TRUE(c.moved.empty());
}

TEST(PlannerRowEdits, ClearingTheStruckWithNothingStruckMovesNothing)
{
    auto rows = sampleRows();
    setRowsBuy(rows, {5}, 1);
    EXPECT_EQ(markStruckForClearing(rows), (std::vector<std::size_t>{6})) << "only the recipe without entries";

    rows.erase(rows.begin() + 6);
    EXPECT_TRUE(markStruckForClearing(rows).empty());
    std::optional<std::int64_t> pending;
    const Compaction c = compactRows(rows, pending);
    EXPECT_TRUE(c.removed.empty());
    EXPECT_TRUE(c.moved.empty());
    EXPECT_FLOAT_EQ(c.shift, 0);
}

TEST(PlannerRowEdits, ThePendingGroupGoesAndEachRowBelowClosesTheGapsAboveIt)
{
    auto rows = sampleRows();
    std::optional<std::int64_t> pending = 2;
    EXPECT_EQ(markGroupForRemoval(rows, 2), (std::vector<std::size_t>{4, 5}));
    const Compaction c = compactRows(rows, pending);
    EXPECT_FALSE(pending.has_value());
    EXPECT_EQ(c.removed, (std::vector<std::size_t>{4, 5}));
    // Rows 6 to 9 lie below the gap, and each moves up by one header and one entry, 94.
    ASSERT_EQ(c.moved.size(), 4u);
    EXPECT_EQ(c.moved.front().row, 6u);
    EXPECT_FLOAT_EQ(c.moved.front().shift, 57 + 37);
    EXPECT_FLOAT_EQ(c.shift, 57 + 37);

    // Then "alle", compacted twice as two quick taps would: the second finds nothing.
    EXPECT_EQ(markAllForClearing(rows).size(), 8u);
    const Compaction first = compactRows(rows, pending);
    EXPECT_EQ(first.removed.size(), 8u);
    EXPECT_FALSE(hasRowsLeft(rows));
    const Compaction second = compactRows(rows, pending);
    EXPECT_TRUE(second.removed.empty());
    EXPECT_FLOAT_EQ(second.shift, 0);
}

TEST(PlannerRowEdits, ShiftsAccumulateAcrossSeveralGaps)
{
    auto rows = sampleRows();
    rows[1].clear = RowClear::going;
    rows[5].clear = RowClear::going;
    std::optional<std::int64_t> pending;
    const Compaction c = compactRows(rows, pending);
    // Rows 2, 3, 4 and 6 to 9 move. Header 4 is among them although its only entry goes:
    // compaction takes out no header by itself, that is decided when marking.
    ASSERT_EQ(c.moved.size(), 7u);
    EXPECT_FLOAT_EQ(c.moved[0].shift, 37); // rows 2, 3, 4 close one gap
    EXPECT_EQ(c.moved[3].row, 6u);
    EXPECT_FLOAT_EQ(c.moved[3].shift, 74); // the rows below both
}

} // namespace
} // namespace olv
