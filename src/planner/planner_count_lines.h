#pragma once

#include "planner/planner_row.h"

#include <string>
#include <vector>

namespace olv {

// The two lines of the count box.
struct PlannerCountLines {
    std::string line1;
    std::string line2;
    friend bool operator==(const PlannerCountLines&, const PlannerCountLines&) = default;
};

// Counts every row that is not removed (struck rows too, until they go): the
// recipe headers, all entry rows and the own entry rows.
PlannerCountLines plannerCountLines(const std::vector<PlannerRow>& rows);

} // namespace olv
