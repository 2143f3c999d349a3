#pragma once

#include "planner/planner_queries.h"

#include <string>

namespace olv {

// Recipe entries and the user's own entries name their ingredient by different rules.
enum class PlannerEntryKind { recipe, own };

// The text of an entry row for the amount x: the number (when the unit shows one,
// rounded, decimal comma, no thousands point), the unit word (unit 2 never; the
// unit's own singular word when there is no number) and the name: singular or
// plural by the rounded amount for recipe entries, plural for own entries unless a
// number without a unit word is at most 1; a free-text own entry shows its text.
std::string plannerLineText(const PlannerListEntry& entry, double x, PlannerEntryKind kind);

} // namespace olv
