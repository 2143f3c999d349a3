// The favourites list with every recipe a favourite, on the shipped database and on
// a synthetic one of 20,000 recipes: opening it (the read, the rows and the first
// frame) beside the bare statement; a scrolling frame on a phone at scale 2 beside
// an empty frame.
#include "bench_set_up.h"
#include "bench_app.h"
#include "recipe/R6_merkliste.h"
#include "recipe/favorite_list_rows.h"
#include "recipe/recipe_scenes.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace olv {
namespace {

namespace fs = std::filesystem;

// Every recipe a favourite, some fresh and some on the planner, so rows show every mark.
void markAllFavourites(const Database& db)
{
    requireSetUp(db.execute("UPDATE olvapp_recipe SET favorite = '1'") &&
                     db.execute("UPDATE olvapp_recipe SET fresh = '1' WHERE uid % 11 = 0") &&
                     db.execute("UPDATE olvapp_recipe SET onplanner = 1 WHERE uid % 5 = 0"),
                 "marking the favourites");
}

const BenchDatabase& shippedDatabase()
{
    static const BenchDatabase file(fs::temp_directory_path() / "olvapp-bench-favourites-shipped.sqlite", false,
                                    markAllFavourites);
    return file;
}

const BenchDatabase& largeDatabase()
{
    static const BenchDatabase file(fs::temp_directory_path() / "olvapp-bench-favourites-large.sqlite", true,
                                    markAllFavourites);
    return file;
}

// The app on the headless phone with the recipe area's scenes, on the given database.
struct FavouritesApp : BenchApp {
    explicit FavouritesApp(Database db)
    {
        app.olvDataBase() = std::move(db);
        registerRecipeScenes(app);
        app.scenes().switchToScene("R6_merkliste", SceneTransition::none, 0);
        host.advance(16);
        host.platform().render();
    }

    TableView& table() { return *dynamic_cast<R6_merkliste&>(*app.scenes().scene("R6_merkliste")).table(); }
};

void readFavourites(benchmark::State& state, const BenchDatabase& file)
{
    auto db = openOrSkip(state, file);
    if (!db) {
        return;
    }
    std::size_t count = 0;
    for (auto _ : state) {
        const std::vector<FavoriteRecord> records = readFavoriteRecords(*db, R6_merkliste::titleCutPhone);
        count = records.size();
        benchmark::DoNotOptimize(records.data());
    }
    state.SetLabel(std::to_string(count) + " records");
}

// Every entry builds the list anew: the read, the grouping, the table and the rows in view.
void openFavourites(benchmark::State& state, const BenchDatabase& file)
{
    auto db = openOrSkip(state, file);
    if (!db) {
        return;
    }
    FavouritesApp list(std::move(*db));
    for (auto _ : state) {
        list.app.scenes().reenterScene("R6_merkliste");
        list.host.platform().render();
    }
    state.SetLabel(std::to_string(list.table().rowCount()) + " rows");
}

void scrollFrames(benchmark::State& state, const BenchDatabase& file)
{
    auto db = openOrSkip(state, file);
    if (!db) {
        return;
    }
    FavouritesApp list(std::move(*db));
    TableView& table = list.table();
    for (auto _ : state) {
        scrollListFrame(table, list.host);
    }
    state.SetLabel(std::to_string(table.rowCount()) + " rows, 640x1138 software");
}

void BM_ReadFavouritesShipped(benchmark::State& state) { readFavourites(state, shippedDatabase()); }
BENCHMARK(BM_ReadFavouritesShipped)->Unit(benchmark::kMillisecond);

void BM_OpenFavouritesShipped(benchmark::State& state) { openFavourites(state, shippedDatabase()); }
BENCHMARK(BM_OpenFavouritesShipped)->Unit(benchmark::kMillisecond);

void BM_ReadFavouritesSynthetic20000(benchmark::State& state) { readFavourites(state, largeDatabase()); }
BENCHMARK(BM_ReadFavouritesSynthetic20000)->Unit(benchmark::kMillisecond);

void BM_OpenFavouritesSynthetic20000(benchmark::State& state) { openFavourites(state, largeDatabase()); }
BENCHMARK(BM_OpenFavouritesSynthetic20000)->Unit(benchmark::kMillisecond);

void BM_ScrollFavouritesFrameShipped(benchmark::State& state) { scrollFrames(state, shippedDatabase()); }
BENCHMARK(BM_ScrollFavouritesFrameShipped)->Unit(benchmark::kMillisecond);

void BM_ScrollFavouritesFrameSynthetic20000(benchmark::State& state) { scrollFrames(state, largeDatabase()); }
BENCHMARK(BM_ScrollFavouritesFrameSynthetic20000)->Unit(benchmark::kMillisecond);

void BM_EmptyFavouritesBenchFrame(benchmark::State& state)
{
    HeadlessHost host(benchPhoneConfig());
    for (auto _ : state) {
        host.platform().render();
    }
}
BENCHMARK(BM_EmptyFavouritesBenchFrame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace olv
