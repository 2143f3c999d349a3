// Entering the shopping list P4_einkauf (queries, merge, layout and the first
// frame) with 500 lines to buy (50 recipes and own entries) on a synthetic database
// of 20,000 recipes and with
// every recipe of the shipped database planned, beside its two statements alone.
// Then, on the 500 lines at phone scale 2, scrolling frames (mean, median, 99th
// percentile and worst frame) beside an empty one,
// and a tick-off of the first item with its compaction.
#include "bench_set_up.h"
#include "bench_app.h"
#include "frame_times.h"
#include "planner/P4_einkauf.h"
#include "planner/planner_scenes.h"
#include "planner/shopping_merge.h"
#include "planner/shopping_queries.h"
#include "platform/testing/headless_host.h"
#include "shell/app.h"
#include "shell/chrome/navigation_bar.h"
#include "shell/database/recipe_rows.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>

namespace olv {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t shoppingLines = 500;
constexpr int sortId = 3;

std::size_t linesToBuy(const Database& db)
{
    std::vector<ShoppingRow> rows = readShoppingListRows(db, sortId);
    mergeShoppingRows(rows);
    return rows.size();
}

// Recipes in uid order until the list has 500 lines, at most 50 of them (a large
// plan); own free texts make up what is still missing.
void planFiveHundredLines(const Database& db)
{
    Statement uids = db.prepare("SELECT uid FROM olvapp_recipe ORDER BY uid LIMIT 50");
    while (uids.next() && linesToBuy(db) < shoppingLines) {
        requireSetUp(putRecipeOnPlanner(db, uids.integerOr("uid", 0)), "planning a recipe");
    }
    for (std::size_t n = linesToBuy(db); n < shoppingLines; ++n) {
        requireSetUp(
            db.execute("INSERT INTO olvapp_ingrediententry (uid, recipe, ingredient, unit, amount, amount_planner, "
                       "title_add, onplanner, buy) VALUES ((SELECT max(uid) + 1 FROM olvapp_ingrediententry), 0, "
                       "9999, 60, 1, 1, ?, 1, 1)",
                       {"Eigene Zutat " + std::to_string(n)}),
            "adding an own entry");
    }
}

void planEveryRecipe(const Database& db)
{
    Statement uids = db.prepare("SELECT uid FROM olvapp_recipe");
    while (uids.next()) {
        requireSetUp(putRecipeOnPlanner(db, uids.integerOr("uid", 0)), "planning a recipe");
    }
}

const BenchDatabase& fiveHundredLinesFile()
{
    static const BenchDatabase file(fs::temp_directory_path() / "olvapp-shopping-bench-20000.sqlite", true,
                                    planFiveHundredLines);
    return file;
}

const BenchDatabase& shippedPlannedFile()
{
    static const BenchDatabase file(fs::temp_directory_path() / "olvapp-shopping-bench-shipped.sqlite", false,
                                    planEveryRecipe);
    return file;
}

// The app on a headless phone at scale 2 with the planner's scenes and the file open.
struct ShoppingBenchApp : BenchApp {
    explicit ShoppingBenchApp(Database db)
    {
        app.olvDataBase() = std::move(db);
        registerPlannerScenes(app);
        host.platform().render(); // the bar's texts rasterised once
    }

    void enterShopping() { app.scenes().switchToScene("P4_einkauf", SceneTransition::none, 0); }
    void leaveShopping()
    {
        app.scenes().switchToScene("R1_suche", SceneTransition::none, 0);
        host.advance(20);
    }
    P4_einkauf* shopping() { return dynamic_cast<P4_einkauf*>(app.scenes().scene("P4_einkauf")); }

    // A press and release at the same moment in the middle of `object`.
    void tap(const DisplayObject& object)
    {
        const Bounds b = object.stageBounds();
        const float x = (b.xMin + b.xMax) / 2;
        const float y = (b.yMin + b.yMax) / 2;
        host.platform().touches().dispatch(TouchEvent{TouchPhase::began, x, y, x, y, 1});
        host.platform().touches().dispatch(TouchEvent{TouchPhase::ended, x, y, x, y, 1});
    }
};

void shoppingQueries(benchmark::State& state, const BenchDatabase& file)
{
    auto db = openOrSkip(state, file);
    if (!db) {
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(readShoppingCategories(*db, sortId));
        benchmark::DoNotOptimize(readShoppingListRows(*db, sortId));
    }
    state.counters["rows"] = static_cast<double>(readShoppingListRows(*db, sortId).size());
    state.counters["lines"] = static_cast<double>(linesToBuy(*db));
}

void enterShopping(benchmark::State& state, const BenchDatabase& file)
{
    auto db = openOrSkip(state, file);
    if (!db) {
        return;
    }
    ShoppingBenchApp bench(std::move(*db));
    for (auto _ : state) {
        bench.enterShopping();
        bench.host.platform().render();
        state.PauseTiming();
        bench.leaveShopping();
        state.ResumeTiming();
    }
}

void BM_ShoppingQueries20000(benchmark::State& state) { shoppingQueries(state, fiveHundredLinesFile()); }
void BM_ShoppingQueriesShippedAllPlanned(benchmark::State& state) { shoppingQueries(state, shippedPlannedFile()); }
void BM_EnterShopping20000(benchmark::State& state) { enterShopping(state, fiveHundredLinesFile()); }
void BM_EnterShoppingShippedAllPlanned(benchmark::State& state) { enterShopping(state, shippedPlannedFile()); }

// One frame of the 500 lines while they scroll: the content moves, then it is drawn.
void BM_ShoppingScrollFrame(benchmark::State& state)
{
    auto db = openOrSkip(state, fiveHundredLinesFile());
    if (!db) {
        return;
    }
    ShoppingBenchApp bench(std::move(*db));
    bench.enterShopping();
    if (bench.shopping() == nullptr) {
        state.SkipWithError("no shopping page");
        return;
    }
    ScrollView& page = bench.shopping()->scrollView();
    float offset = page.topOffset();
    bench.host.platform().render(); // the page's first frame, measured with its entry
    FrameTimes frames;
    for (auto _ : state) {
        frames.measure([&] {
            offset = offset - 7 < page.bottomOffset() ? page.topOffset() : offset - 7;
            page.setContentOffset(offset);
            bench.host.platform().render();
        });
    }
    frames.report(state);
}

// The same frame with nothing on the stage but the navigation bar.
void BM_ShoppingEmptyPhoneFrame(benchmark::State& state)
{
    auto db = openOrSkip(state, fiveHundredLinesFile());
    if (!db) {
        return;
    }
    ShoppingBenchApp bench(std::move(*db));
    for (auto _ : state) {
        bench.host.platform().render();
    }
}

// A tap on the first item: its statement, fades and count lines, then 210 ms
// later the compaction that moves every entry below, and a frame. The entries are
// put back to buy and the page built again between runs.
void BM_ShoppingTickOffAndCompaction(benchmark::State& state)
{
    auto db = openOrSkip(state, fiveHundredLinesFile());
    if (!db) {
        return;
    }
    ShoppingBenchApp bench(std::move(*db));
    bench.enterShopping();
    for (auto _ : state) {
        P4_einkauf* shopping = bench.shopping();
        if (shopping == nullptr || shopping->entries().size() < 2) {
            state.SkipWithError("no item to tick");
            return;
        }
        bench.tap(*shopping->entryView(1));
        bench.host.advance(P4_einkauf::compactionDelayMs);
        bench.host.platform().render();
        state.PauseTiming();
        requireSetUp(bench.app.olvDataBase().execute("UPDATE olvapp_ingrediententry SET buy = 1 WHERE onplanner = 1"),
                     "putting the lines back to buy");
        bench.leaveShopping();
        bench.enterShopping();
        state.ResumeTiming();
    }
}

} // namespace
} // namespace olv

BENCHMARK(olv::BM_ShoppingQueries20000)->Unit(benchmark::kMillisecond);
BENCHMARK(olv::BM_ShoppingQueriesShippedAllPlanned)->Unit(benchmark::kMillisecond);
BENCHMARK(olv::BM_EnterShopping20000)->Unit(benchmark::kMillisecond);
BENCHMARK(olv::BM_EnterShoppingShippedAllPlanned)->Unit(benchmark::kMillisecond);
BENCHMARK(olv::BM_ShoppingScrollFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(olv::BM_ShoppingEmptyPhoneFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(olv::BM_ShoppingTickOffAndCompaction)->Unit(benchmark::kMillisecond);
