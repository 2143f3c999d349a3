#pragma once

#include "dbbuild/database_sources.h"

#include <cstdint>
#include <filesystem>

namespace olv {

// How large a synthetic recipe database is.
struct SyntheticDatabaseSize {
    std::int64_t recipes = 20000;
    std::int64_t lines = 100000; // ingredient entries, spread evenly over the recipes
    std::int64_t stepsPerRecipe = 3;
};

// Builds a large recipe database for benchmarks and load tests: the real catalog
// (schema, units, store categories, ingredients, chefs, spices) with generated
// recipes, ingredient lines, steps and spices, then the derived counts. The same
// size always gives the same file content.
ScriptOutcome generateSyntheticDatabase(const std::filesystem::path& out, SyntheticDatabaseSize size = {},
                                        const std::filesystem::path& sourceRoot = databaseSourceRoot());

} // namespace olv
