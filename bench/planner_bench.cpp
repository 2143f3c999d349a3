// Entering the planner list P1_planer with 50 recipes and 10 own entries planned:
// the three planner queries alone, and the whole entry (queries, rows, layout and
// the first frame), on the shipped database and on a synthetic one of 20,000
// recipes. Then a scrolling frame of that page at phone scale 2 beside an empty one.
#include "bench_set_up.h"
#include "bench_app.h"
#include "dbgen/synthetic_database.h"
#include "planner/P1_planer.h"
#include "planner/planner_queries.h"
#include "planner/planner_scenes.h"
#include "shell/app.h"
#include "shell/database/migrations.h"
#include "shell/database/recipe_rows.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>

namespace olv {
namespace {

namespace fs = std::filesystem;

constexpr int plannedRecipes = 50;
constexpr int ownEntries = 10;

// Puts the first 50 recipes and 10 own entries (five of them free text) on the planner.
void planForBench(const Database& db)
{
    requireSetUp(runStartUpMigration(db), "migrating the file");
    Statement uids = db.prepare("SELECT uid FROM olvapp_recipe ORDER BY uid LIMIT ?", {plannedRecipes});
    std::vector<std::int64_t> planned;
    while (uids.next()) {
        planned.push_back(uids.integerOr("uid", 0));
    }
    for (const std::int64_t uid : planned) {
        requireSetUp(putRecipeOnPlanner(db, uid), "planning a recipe");
    }
    for (int i = 0; i < ownEntries; ++i) {
        requireSetUp(
            db.execute("INSERT INTO olvapp_ingrediententry (uid, recipe, ingredient, unit, amount, amount_planner, "
                       "title_add, onplanner, buy) VALUES ((SELECT max(uid) + 1 FROM olvapp_ingrediententry), 0, ?, "
                       "60, ?, ?, ?, 1, 1)",
                       {i % 2 == 0 ? 9999 : 81, i + 1, i + 1, "Eigene Zutat " + std::to_string(i)}),
            "adding an own entry");
    }
}

// The planned database file of a run, removed when the run ends.
struct PlannerBenchFile {
    fs::path path;
    bool ok = false;

    PlannerBenchFile(const char* name, bool synthetic) : path(fs::temp_directory_path() / name)
    {
        std::error_code ec;
        fs::remove(path, ec);
        ok = synthetic ? generateSyntheticDatabase(path).ok
                       : fs::copy_file(fs::path(OLV_BENCH_RESOURCE_DIR) / "olvapp-database2.sqlite", path, ec);
        auto db = ok ? Database::open(path) : std::nullopt;
        ok = db.has_value();
        if (db) {
            planForBench(*db);
        }
    }
    ~PlannerBenchFile()
    {
        std::error_code ec;
        fs::remove(path, ec);
    }
};

const PlannerBenchFile& shippedFile()
{
    static const PlannerBenchFile file("olvapp-planner-bench-shipped.sqlite", false);
    return file;
}

const PlannerBenchFile& syntheticFile()
{
    static const PlannerBenchFile file("olvapp-planner-bench-20000.sqlite", true);
    return file;
}

// The app with the planner registered and the planned file open.
struct PlannerBenchApp : PhoneBenchApp {
    explicit PlannerBenchApp(Database db) : PhoneBenchApp(std::move(db), registerPlannerScenes) {}

    void enterPlanner() { app.scenes().switchToScene("P1_planer", SceneTransition::none, 0); }
    void leavePlanner()
    {
        app.scenes().switchToScene("R1_suche", SceneTransition::none, 0);
        host.advance(20); // the planner unloads once it has been left
    }
};

void plannerQueries(benchmark::State& state, const PlannerBenchFile& file)
{
    auto db = openOrSkip(state, file);
    if (!db) {
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(readPlannerContents(*db));
    }
}

void enterPlanner(benchmark::State& state, const PlannerBenchFile& file)
{
    auto db = openOrSkip(state, file);
    if (!db) {
        return;
    }
    PlannerBenchApp bench(std::move(*db));
    for (auto _ : state) {
        bench.enterPlanner();
        bench.host.platform().render();
        state.PauseTiming();
        bench.leavePlanner();
        state.ResumeTiming();
    }
}

void BM_PlannerQueriesShipped(benchmark::State& state) { plannerQueries(state, shippedFile()); }
void BM_PlannerQueries20000(benchmark::State& state) { plannerQueries(state, syntheticFile()); }
void BM_EnterPlannerShipped(benchmark::State& state) { enterPlanner(state, shippedFile()); }
void BM_EnterPlanner20000(benchmark::State& state) { enterPlanner(state, syntheticFile()); }

// One frame of the planned page while it scrolls: the content moves, then it is drawn.
void BM_PlannerScrollFrame(benchmark::State& state)
{
    auto db = openOrSkip(state, shippedFile());
    if (!db) {
        return;
    }
    PlannerBenchApp bench(std::move(*db));
    bench.enterPlanner();
    auto* planner = dynamic_cast<P1_planer*>(bench.app.scenes().scene("P1_planer"));
    if (planner == nullptr) {
        state.SkipWithError("no planner page");
        return;
    }
    ScrollView& page = planner->scrollView();
    float offset = page.topOffset();
    for (auto _ : state) {
        offset = offset - 7 < page.bottomOffset() ? page.topOffset() : offset - 7;
        page.setContentOffset(offset);
        bench.host.platform().render();
    }
}

// The same frame with nothing on the stage but the navigation bar.
void BM_EmptyPhoneFrame(benchmark::State& state)
{
    auto db = openOrSkip(state, shippedFile());
    if (!db) {
        return;
    }
    PlannerBenchApp bench(std::move(*db));
    for (auto _ : state) {
        bench.host.platform().render();
    }
}

} // namespace
} // namespace olv

BENCHMARK(olv::BM_PlannerQueriesShipped)->Unit(benchmark::kMillisecond);
BENCHMARK(olv::BM_PlannerQueries20000)->Unit(benchmark::kMillisecond);
BENCHMARK(olv::BM_EnterPlannerShipped)->Unit(benchmark::kMillisecond);
BENCHMARK(olv::BM_EnterPlanner20000)->Unit(benchmark::kMillisecond);
BENCHMARK(olv::BM_PlannerScrollFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(olv::BM_EmptyPhoneFrame)->Unit(benchmark::kMillisecond);
