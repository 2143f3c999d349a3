#pragma once

#include "shell/database/database.h"

#include <filesystem>
#include <string>

namespace olv::testing {

// The built shipped database (the newer one: olv::newerDatabaseFile()).
std::filesystem::path shippedDatabaseFile();

// How many recipes the database file at `path` holds.
std::int64_t recipeCountOf(const std::filesystem::path& path);

// A new database at `path` with the catalog of the real sources (schema, units,
// store categories, ingredients, chefs, spices, build helpers) and no recipes;
// the test adds the few rows it needs. Fails the test when a source fails.
Database makeCatalogDatabase(const std::filesystem::path& path);

// Runs a script that must succeed.
void runFixtureScript(const Database& db, const std::string& sql);

// Every row of every table as text, to compare a database before and after.
std::string dumpContent(const Database& db);

} // namespace olv::testing
