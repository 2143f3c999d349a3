/*
 * Carries out the planner list's edits as changes of row state, without drawing or touching the
 * database. A removal takes two steps: a marking function sets the state and returns the rows to
 * fade, then compactRows turns them into removed rows and reports how far the others slide. Rows
 * are never erased from the vector, so an index stays valid across these edits.
 */
#include "planner/planner_row_edits.h"

#include <algorithm>
#include <utility>

namespace olv {
namespace {

bool standsForSameEntries(const PlannerRow& a, const PlannerRow& b)
{
    // The amount is not compared: two entries of one recipe that differ only in amount count as
    // the same. The same ingredient in another recipe does not.
    return a.recipeID == b.recipeID && a.ingredID == b.ingredID && a.unitID == b.unitID && a.title_add == b.title_add;
}

bool groupKeepsEntryToBuy(const std::vector<PlannerRow>& rows, std::int64_t recipeID)
{
    return std::any_of(rows.begin(), rows.end(), [recipeID](const PlannerRow& row) {
        return row.isEntry() && row.recipeID == recipeID && row.buy == 1 && row.isStanding();
    });
}

} // namespace

std::vector<std::size_t> sameEntryRows(const std::vector<PlannerRow>& rows, std::size_t i)
{
    std::vector<std::size_t> same;
    // A header or an index past the end gives an empty result. A row that is going or removed
    // still serves as the pattern, but is not listed itself.
    if (i >= rows.size() || !rows[i].isEntry()) {
        return same;
    }
    for (std::size_t j = 0; j < rows.size(); ++j) {
        if (rows[j].isEntry() && rows[j].isStanding() && standsForSameEntries(rows[i], rows[j])) {
            same.push_back(j);
        }
    }
    return same;
}

void setRowsBuy(std::vector<PlannerRow>& rows, const std::vector<std::size_t>& indices, int buy)
{
    // Indices are not checked, and whatever clear state a row had is overwritten, so pass standing
    // rows only, as sameEntryRows returns them.
    for (const std::size_t i : indices) {
        rows[i].buy = buy == 0 ? 0 : 1;
        rows[i].clear = buy == 0 ? RowClear::marked : RowClear::kept;
    }
}

std::vector<std::size_t> markGroupForRemoval(std::vector<PlannerRow>& rows, std::int64_t recipeID)
{
    std::vector<std::size_t> marked;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Matches the header as well as the entries, since both carry the group's recipeID.
        if (rows[i].recipeID == recipeID && !rows[i].isRemoved()) {
            rows[i].clear = RowClear::marked;
            marked.push_back(i);
        }
    }
    return marked;
}

std::vector<std::size_t> markAllForClearing(std::vector<PlannerRow>& rows)
{
    std::vector<std::size_t> going;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].isRemoved()) {
            rows[i].clear = RowClear::going;
            going.push_back(i);
        }
    }
    return going;
}

std::vector<std::size_t> markStruckForClearing(std::vector<PlannerRow>& rows)
{
    std::vector<std::size_t> going;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].isEntry() && rows[i].buy == 0 && !rows[i].isRemoved()) {
            rows[i].clear = RowClear::going;
            going.push_back(i);
        }
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A group with one struck and one open entry keeps its header; with every entry struck,
        // the header goes too.
        if (rows[i].isHeader() && !rows[i].isRemoved() && !groupKeepsEntryToBuy(rows, rows[i].recipeID)) {
            rows[i].clear = RowClear::going;
            going.push_back(i);
        }
    }
    return going;
}

Compaction compactRows(std::vector<PlannerRow>& rows, std::optional<std::int64_t>& pendingGroup)
{
    // Emptying the pending group here lets the next call fall back to the rows a clearing let go.
    const std::optional<std::int64_t> group = std::exchange(pendingGroup, std::nullopt);
    Compaction compaction;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        PlannerRow& row = rows[i];
        if (row.isRemoved()) {
            continue;
        }
        // While a group is pending, going rows of other groups stay as they are and wait for a
        // later compaction.
        const bool goes = group ? row.recipeID == *group : row.clear == RowClear::going;
        if (goes) {
            row.clear = RowClear::removed;
            // The shift adds up from top to bottom: if rows 1 and 2 of four go, each 38 high, row
            // 3 slides up by 76 and row 0 is not listed.
            compaction.shift += row.itemHeight;
            compaction.removed.push_back(i);
        } else if (compaction.shift > 0) {
            compaction.moved.push_back({i, compaction.shift});
        }
    }
    return compaction;
}

bool hasRowsLeft(const std::vector<PlannerRow>& rows)
{
    // Rows that are marked or going still count, so this turns false only once a compaction has
    // removed the last one; an empty list gives false.
    return std::any_of(rows.begin(), rows.end(), [](const PlannerRow& row) { return !row.isRemoved(); });
}

} // namespace olv
