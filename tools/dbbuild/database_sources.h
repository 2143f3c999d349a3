#pragma once

#include "shell/database/database.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace olv {

// The SQL sources of the recipe databases under assets/database:
//   catalog/    build helpers, schema and fixed content (categories, units, store
//               categories, ingredients, chefs, spices)
//   recipes/    the shipped recipes with their lines, steps and spices
//   newer/      the changes that make the newer database for update tests
//   finish.sql  the derived columns (recipe counts, `used`), run last
// A directory stands for its *.sql files in name order.

// Where the sources and the built newer database lie in this checkout and build.
std::filesystem::path databaseSourceRoot();
std::filesystem::path newerDatabaseFile();

// One step of building a database file.
using BuildStep = std::function<ScriptOutcome(const Database&)>;

// A step that runs a script, or every script of a directory in name order.
BuildStep sqlStep(std::filesystem::path source);

std::vector<BuildStep> catalogSteps(const std::filesystem::path& root);
std::vector<BuildStep> shippedSteps(const std::filesystem::path& root);
std::vector<BuildStep> newerSteps(const std::filesystem::path& root);
BuildStep finishStep(const std::filesystem::path& root);

// Runs the steps on `db` in order; stops at the first failure and names it.
ScriptOutcome applySteps(const Database& db, const std::vector<BuildStep>& steps);

// Builds a new database file at `out`. It is written under a temporary name and
// renamed when complete; after a failure no file stands at `out`.
ScriptOutcome buildDatabaseFile(const std::filesystem::path& out, const std::vector<BuildStep>& steps);

} // namespace olv
