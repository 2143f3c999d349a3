#pragma once

#include "shell/database/database.h"

#include <cstdint>
#include <string>
#include <vector>

namespace olv {

// A recipe on the planner, as the planner list reads it. NULL columns read as 0 and "".
struct PlannerListRecipe {
    std::int64_t uid = 0;
    std::string title;
    double persons = 0;         // the persons the base amounts are written for
    std::int64_t portions = 0;  // the chosen portions (`portionen`)
    std::string category;       // the category's title
};

// An ingredient entry on the planner with its unit and ingredient. NULL columns
// read as 0 and "".
struct PlannerListEntry {
    std::int64_t recipeid = 0; // 0: one of the user's own entries
    double amount = 0;
    double amount_planner = 0; // read for own entries only
    std::int64_t unitid = 0;
    std::string unit_si;
    std::string unit_pl;
    std::int64_t useunit = 0;
    std::int64_t useamount = 0;
    std::int64_t ingredid = 0;
    std::string title_si;
    std::string title_pl;
    std::string title_add;
    std::int64_t onplanner = 0;
    std::int64_t buy = 0;
    std::int64_t numchar = 0; // characters of amount, unit plural and name (own entries: title_add)
};

// What one entry of the planner list reads. The joins drop a recipe without its
// category row and an entry without its ingredient or unit row; every order is the
// database's byte order of the named column.
struct PlannerContents {
    std::vector<PlannerListRecipe> recipes;  // onplanner 1, by title
    std::vector<PlannerListEntry> entries;   // every entry on the planner, by ingredient title
    std::vector<PlannerListEntry> ownEntries; // own entries on the planner (recipe 0), by title_add
};

std::vector<PlannerListRecipe> readPlannerRecipes(const Database& db);
std::vector<PlannerListEntry> readPlannerEntries(const Database& db);
std::vector<PlannerListEntry> readOwnPlannerEntries(const Database& db);

// The three queries, run in this order.
PlannerContents readPlannerContents(const Database& db);

} // namespace olv
