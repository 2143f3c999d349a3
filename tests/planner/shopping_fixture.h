#pragma once

#include "platform/testing/temp_dir.h"
#include "shell/database/database.h"
#include "support/database_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace olv::testing {

// Two recipes on the planner and own entries, in the categories Obst & Gemüse (1),
// Brot & Backwaren (3), Kühlregal (4), Backzutaten (13) and Sonstiges (22):
// "Apfelkuchen" (1) lists "1 EL Butter" twice and Mehl in g and kg, "Brotauflauf"
// (2) Mehl in g, a struck Apfel and a Tomate whose unit has no row; recipe 3 is
// gone but its entry to buy is left. Own entries: 250 g Mehl (title_add its plural
// title), the free texts "Brot" and "brot", "Omas 'Kekse'" twice.
inline constexpr const char* shoppingFixtureRows = R"(
INSERT INTO olvapp_recipe (uid, title, category, mentor, time, persons, portionen, onplanner) VALUES
  (1, 'Apfelkuchen', 6, 0, 60, 4, 2, 1),
  (2, 'Brotauflauf', 3, 0, 40, 2, 2, 1);
INSERT INTO olvapp_ingrediententry (uid, recipe, ingredient, unit, amount, amount_planner, title_add, onplanner, buy)
VALUES
  (10, 1, 117, 1, 400, 200, '', 1, 1),
  (11, 1, 71, 6, 2, 1, '', 1, 1),
  (12, 1, 71, 6, 2, 1, '', 1, 1),
  (13, 1, 117, 3, 1, 0.5, '', 1, 1),
  (20, 2, 117, 1, 50, 50, '', 1, 1),
  (21, 2, 1, 60, 3, 3, '', 1, 0),
  (22, 2, 27, 999, 2, 2, '', 1, 1),
  (30, 3, 99, 11, 4, 4, '', 1, 1),
  (100, 0, 117, 1, 250, 250, 'Mehl', 1, 1),
  (101, 0, 9999, 11, 2, 2, 'Brot', 1, 1),
  (102, 0, 9999, 11, 1, 1, 'brot', 1, 1),
  (103, 0, 9999, 14, 1, 1, 'Omas ''Kekse''', 1, 1),
  (104, 0, 9999, 14, 1, 1, 'Omas ''Kekse''', 1, 1);
)";

// A catalog database with the shopping fixture's rows.
struct ShoppingDatabaseFixture : ::testing::Test {
    TempDir dir;
    Database db = makeCatalogDatabase(dir.path() / "shopping.sqlite");

    void SetUp() override { runFixtureScript(db, shoppingFixtureRows); }

    std::int64_t buyOf(std::int64_t uid) const
    {
        Statement s = db.prepare("SELECT buy FROM olvapp_ingrediententry WHERE uid = ?", {uid});
        return s.next() ? s.integerOr("buy", -1) : -1;
    }
};

} // namespace olv::testing
