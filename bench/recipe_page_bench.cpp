// Opening a recipe page (its reads, the scaling UPDATE, the layout and the first
// frame) on the shipped database and on a synthetic one of 20,000 recipes and
// 100,000 ingredient lines, beside the same reads and UPDATE alone; and a frame of
// a scrolling page at phone scale 2, beside an empty frame.
#include "bench_app.h"
#include "recipe/recipe_page.h"
#include "recipe/recipe_page_rows.h"
#include "recipe/recipe_scenes.h"
#include "shell/database/recipe_rows.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>

namespace olv {
namespace {

namespace fs = std::filesystem;

// A database file with the number of its recipes, which the page benchmarks cycle through.
struct RecipeBenchDatabase {
    RecipeBenchDatabase(fs::path file, bool synthetic)
        : file(std::move(file), synthetic,
               [this](const Database& db) { recipes = db.count("SELECT COUNT(uid) FROM olvapp_recipe"); })
    {
    }
    std::int64_t recipes = 0;
    BenchDatabase file;
};

const RecipeBenchDatabase& shippedDatabase()
{
    static const RecipeBenchDatabase file(fs::temp_directory_path() / "olvapp-bench-recipe-shipped.sqlite", false);
    return file;
}

const RecipeBenchDatabase& syntheticDatabase()
{
    static const RecipeBenchDatabase file(fs::temp_directory_path() / "olvapp-bench-recipe-large.sqlite", true);
    return file;
}

// The app on the headless phone with the recipe pages registered and the database open.
struct PageBench : BenchApp {
    explicit PageBench(Database db)
    {
        registerRecipeScenes(app);
        app.olvDataBase() = std::move(db);
    }

    // One entry of the page for `uid`: a switch of the page to itself re-enters it.
    void open(std::int64_t uid)
    {
        NavigationState& s = app.navigationState();
        s.lastViewedRecipeID = s.recipeResultListID = uid;
        s.lastViewedRecipeIndex = 1;
        app.scenes().switchToScene("R3_rezept", SceneTransition::none, 0);
        host.platform().render();
    }
};

std::optional<Database> openOrSkip(benchmark::State& state, const RecipeBenchDatabase& bench)
{
    auto db = bench.file.ok ? Database::open(bench.file.path) : std::nullopt;
    if (!db) {
        state.SkipWithError("the database could not be made");
    }
    return db;
}

void openPage(benchmark::State& state, const RecipeBenchDatabase& file)
{
    auto db = openOrSkip(state, file);
    if (!db) {
        return;
    }
    PageBench bench(std::move(*db));
    bench.app.navigationState().searchRecipeList = std::vector<std::int64_t>{1, 2, 3};
    bench.open(1);
    bench.host.advance(1000); // the lines' fades, once
    std::int64_t uid = 1;
    for (auto _ : state) {
        uid = uid % file.recipes + 1;
        bench.open(uid);
    }
}

void readAndScale(benchmark::State& state, const RecipeBenchDatabase& file)
{
    auto db = openOrSkip(state, file);
    if (!db) {
        return;
    }
    std::int64_t uid = 1;
    for (auto _ : state) {
        uid = uid % file.recipes + 1;
        const RecipePageContent content = readRecipePageContent(*db, uid);
        if (content.recipe && !scaleRecipeEntries(*db, uid, pageFactor(*content.recipe))) {
            state.SkipWithError("the entries could not be scaled");
            break;
        }
        benchmark::DoNotOptimize(content.ingredients.size());
    }
}

void BM_OpenRecipePageShipped(benchmark::State& state) { openPage(state, shippedDatabase()); }
BENCHMARK(BM_OpenRecipePageShipped)->Unit(benchmark::kMillisecond);

void BM_OpenRecipePageSynthetic20000(benchmark::State& state) { openPage(state, syntheticDatabase()); }
BENCHMARK(BM_OpenRecipePageSynthetic20000)->Unit(benchmark::kMillisecond);

void BM_RecipePageReadsAndScalingShipped(benchmark::State& state) { readAndScale(state, shippedDatabase()); }
BENCHMARK(BM_RecipePageReadsAndScalingShipped)->Unit(benchmark::kMillisecond);

void BM_RecipePageReadsAndScalingSynthetic20000(benchmark::State& state) { readAndScale(state, syntheticDatabase()); }
BENCHMARK(BM_RecipePageReadsAndScalingSynthetic20000)->Unit(benchmark::kMillisecond);

// The page moves under the finger by a few units each frame, down and back up.
void BM_RecipePageScrollingFrame(benchmark::State& state)
{
    auto db = openOrSkip(state, shippedDatabase());
    if (!db) {
        return;
    }
    PageBench bench(std::move(*db));
    bench.open(2);
    bench.host.advance(1000);
    auto* page = bench.app.scenes().scene("R3_rezept");
    ScrollView* view = page ? dynamic_cast<RecipePage*>(page)->scrollView() : nullptr;
    if (view == nullptr) {
        state.SkipWithError("no recipe page");
        return;
    }
    float step = -7.0f;
    for (auto _ : state) {
        const float before = view->contentOffset();
        view->setContentOffset(before + step);
        if (view->contentOffset() == before) {
            step = -step;
        }
        bench.host.platform().render();
    }
}
BENCHMARK(BM_RecipePageScrollingFrame)->Unit(benchmark::kMillisecond);

void BM_EmptyFrame(benchmark::State& state)
{
    HeadlessHost host(benchPhoneConfig());
    for (auto _ : state) {
        host.platform().render();
    }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace olv
