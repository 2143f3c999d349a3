// Speed of the shared recipe row operations on a large synthetic database
// (20,000 recipes, 100,000 ingredient lines).
#include "bench_set_up.h"
#include "dbgen/synthetic_database.h"
#include "shell/database/migrations.h"
#include "shell/database/recipe_queries.h"
#include "shell/database/recipe_rows.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>

namespace {

namespace fs = std::filesystem;

// The generated file, made on first use and removed when the run ends.
struct LargeDatabase {
    fs::path path = fs::temp_directory_path() / "olvapp-bench-large.sqlite";

    LargeDatabase()
    {
        if (!olv::generateSyntheticDatabase(path).ok) {
            return;
        }
        if (auto db = olv::Database::open(path)) {
            // The UPDATE runs only if the migration succeeded. It marks one uid in a hundred, such
            // as 100 and 200, giving the fresh list something to read.
            olv::requireSetUp(olv::runStartUpMigration(*db) &&
                                  db->execute("UPDATE olvapp_recipe SET fresh = 1 WHERE uid % 100 = 0"),
                              "marking the fresh recipes");
        }
    }
    // Runs at program exit, since the object is a function-local static; the benchmarks' own
    // connections are closed by then. The error code keeps a failed removal from throwing.
    ~LargeDatabase()
    {
        std::error_code ec;
        fs::remove(path, ec);
    }
};

// The file is generated once, on the first call, and shared, so changes made by one benchmark
// remain for the next. Each call opens its own connection, and on failure the benchmark is already
// marked as skipped when the empty result returns.
std::optional<olv::Database> openLargeDatabase(benchmark::State& state)
{
    static const LargeDatabase file;
    auto db = olv::Database::open(file.path);
    if (!db) {
        state.SkipWithError("the synthetic database could not be made");
    }
    return db;
}

void BM_ScaleRecipeEntries(benchmark::State& state)
{
    auto db = openLargeDatabase(state);
    if (!db) {
        return;
    }
    std::int64_t uid = 1;
    for (auto _ : state) {
        if (!olv::scaleRecipeEntries(*db, uid, 1.5)) {
            state.SkipWithError("the entries could not be scaled");
            // After SkipWithError the loop has to be left by hand.
            break;
        }
        // Walks through the uids 1 to 20000 so that the updates spread over the table: 19999 leads
        // to 20000, and 20000 % 20000 + 1 starts again at 1.
        uid = uid % 20000 + 1;
    }
}
BENCHMARK(BM_ScaleRecipeEntries);

// Planning and unplanning the same recipe in one pass leaves it off the planner for the next pass.
// The count between them runs while the recipe is planned.
void BM_PutAndTakeRecipeOffPlanner(benchmark::State& state)
{
    auto db = openLargeDatabase(state);
    if (!db) {
        return;
    }
    for (auto _ : state) {
        if (!olv::putRecipeOnPlanner(*db, 777)) {
            state.SkipWithError("the recipe could not be planned");
            break;
        }
        benchmark::DoNotOptimize(olv::countStruckEntries(*db, 777));
        if (!olv::takeRecipeOffPlanner(*db, 777)) {
            state.SkipWithError("the recipe could not be taken off");
            break;
        }
    }
}
BENCHMARK(BM_PutAndTakeRecipeOffPlanner);

void BM_StartUpReads(benchmark::State& state)
{
    auto db = openLargeDatabase(state);
    if (!db) {
        return;
    }
    for (auto _ : state) {
        // Handing the results to DoNotOptimize keeps the compiler from dropping them as unused.
        benchmark::DoNotOptimize(olv::countRecipes(*db));
        benchmark::DoNotOptimize(olv::getFreshRecipeList(*db).freshRecipeListAmount);
    }
}
BENCHMARK(BM_StartUpReads);

} // namespace
