#pragma once

#include "planner/planner_row.h"
#include "planner/row_compaction.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace olv {

// The edits of the planner page on its rows; the scene draws what they decide and
// the database follows through planner_edits.h. Every index is a position in `rows`.

// The standing entry rows of row i's group that stand for the same database
// entries (ingredient, unit and title_add), row i among them.
std::vector<std::size_t> sameEntryRows(const std::vector<PlannerRow>& rows, std::size_t i);

// Strike (buy 0, marked) or unstrike (buy 1, kept) the given rows.
void setRowsBuy(std::vector<PlannerRow>& rows, const std::vector<std::size_t>& indices, int buy);

// The X: the group's rows that are not removed are marked; they are the rows to fade.
std::vector<std::size_t> markGroupForRemoval(std::vector<PlannerRow>& rows, std::int64_t recipeID);

// "alle": every row that is not removed goes; they are the rows to fade.
std::vector<std::size_t> markAllForClearing(std::vector<PlannerRow>& rows);

// "nur markierte": every struck entry that is not removed goes, then every header
// whose group keeps no standing entry to buy; the rows to fade, entries first.
std::vector<std::size_t> markStruckForClearing(std::vector<PlannerRow>& rows);

// Removes the pending group's rows (then there is none pending), or without one
// the rows a clearing let go, and says how far each remaining row slides up.
Compaction compactRows(std::vector<PlannerRow>& rows, std::optional<std::int64_t>& pendingGroup);

// Whether any row is not removed.
bool hasRowsLeft(const std::vector<PlannerRow>& rows);

} // namespace olv
