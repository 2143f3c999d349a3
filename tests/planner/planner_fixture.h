#pragma once

#include "platform/testing/temp_dir.h"
#include "shell/database/database.h"
#include "support/database_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace olv::testing {

// Six recipes, four of them listed on the planner: 1 "Apfelkuchen" for 4 persons
// at 2 portions with a stale amount_planner, a struck entry and an entry whose
// ingredient is missing; 2 "Zwiebelsuppe" at 1 portion; 3 "Brotsalat" written for
// 0 persons, with a Mehl entry equal to one of recipe 1; 6 "Äpfelmus" without
// entries. 4 is off the planner with entries still on it; 5 has no category row.
// Own entries: the free texts "Kerzen" and "Servietten" with one unit, and struck
// "Eier".
inline constexpr const char* plannerFixtureRows = R"(
INSERT INTO olvapp_recipe (uid, title, category, mentor, time, persons, portionen, onplanner) VALUES
  (1, 'Apfelkuchen', 6, 0, 60, 4, 2, 1),
  (2, 'Zwiebelsuppe', 7, 0, 30, 2, 1, 1),
  (3, 'Brotsalat', 9, 0, 15, 0, 3, 1),
  (4, 'Ohne Plan', 3, 0, 10, 2, 2, 0),
  (5, 'Kategorielos', 99, 0, 10, 2, 2, 1),
  (6, 'Äpfelmus', 5, 0, 20, 2, 2, 1);
INSERT INTO olvapp_ingrediententry (uid, recipe, ingredient, unit, amount, amount_planner, title_add, onplanner, buy)
VALUES
  (10, 1, 117, 1, 150, 999, '', 1, 1),
  (11, 1, 81, 60, 2.6, 999, '', 1, 1),
  (12, 1, 65, 4, 500, 999, '', 1, 0),
  (13, 1, 5555, 60, 1, 1, '', 1, 1),
  (20, 2, 24, 60, 4, 4, '', 1, 1),
  (30, 3, 99, 1, 200, 200, '', 1, 1),
  (31, 3, 117, 1, 150, 150, '', 1, 1),
  (40, 4, 27, 60, 3, 3, '', 1, 1),
  (50, 5, 27, 60, 3, 3, '', 1, 1),
  (100, 0, 9999, 60, 2, 2, 'Kerzen', 1, 1),
  (101, 0, 9999, 60, 5, 5, 'Servietten', 1, 1),
  (102, 0, 81, 60, 6, 6, 'Eier', 1, 0);
)";

// A catalog database with the planner fixture's rows.
struct PlannerDatabaseFixture : ::testing::Test {
    TempDir dir;
    Database db = makeCatalogDatabase(dir.path() / "planner.sqlite");

    void SetUp() override { runFixtureScript(db, plannerFixtureRows); }

    // The entry's value of `column`, -1 when the entry is gone.
    std::int64_t entryValue(std::int64_t uid, const std::string& column) const
    {
        Statement s = db.prepare("SELECT " + column + " AS value FROM olvapp_ingrediententry WHERE uid = ?", {uid});
        return s.next() ? s.integerOr("value", -1) : -1;
    }
    std::int64_t recipeOnPlanner(std::int64_t uid) const
    {
        Statement s = db.prepare("SELECT onplanner FROM olvapp_recipe WHERE uid = ?", {uid});
        return s.next() ? s.integerOr("onplanner", -1) : -1;
    }
    std::int64_t count(const std::string& condition) const
    {
        return db.count("SELECT COUNT(uid) FROM olvapp_ingrediententry WHERE " + condition);
    }
};

} // namespace olv::testing
