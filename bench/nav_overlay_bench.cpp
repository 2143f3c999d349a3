// Opening the overlay menu: its four count queries (refreshNavOverlayCounts) and
// the first frame of its fade-in, on the shipped database and on a synthetic one
// of 20,000 recipes, each with favourites and recipes on the planner.
#include "bench_set_up.h"
#include "bench_app.h"
#include "bench_database.h"
#include "shell/chrome/navigation_bar.h"
#include "shell/database/recipe_rows.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>

namespace olv {
namespace {

namespace fs = std::filesystem;

// Favourites and recipes on the planner, for the menu's counts.
void markFavoritesAndPlanner(const Database& db)
{
    requireSetUp(db.execute("UPDATE olvapp_recipe SET favorite = '1' WHERE uid % 7 = 0"), "marking the favourites");
    for (std::int64_t uid = 3; uid <= 60; uid += 3) {
        requireSetUp(putRecipeOnPlanner(db, uid), "planning a recipe");
    }
}

void openOverlay(benchmark::State& state, const BenchDatabase& file)
{
    auto db = file.ok ? Database::open(file.path) : std::nullopt;
    if (!db) {
        state.SkipWithError("the database could not be made");
        return;
    }
    HeadlessHost host(benchPhoneConfig());
    NavigationBar* bar = nullptr;
    App app(host.platform(), [&](App& a) {
        auto made = createNavBar(a);
        bar = made.get();
        return made;
    });
    app.olvDataBase() = std::move(*db);
    host.platform().render(); // the screen before: texts of the bar rasterised once
    for (auto _ : state) {
        bar->showNavOverlay();
        host.advance(16); // the first frame of the fade-in
        host.platform().render();
        state.PauseTiming();
        bar->hideNavOverlay();
        host.advance(200);
        state.ResumeTiming();
    }
}

void BM_OpenNavOverlayShipped(benchmark::State& state)
{
    static const BenchDatabase file(fs::temp_directory_path() / "olvapp-bench-overlay-shipped.sqlite", false,
                                    markFavoritesAndPlanner);
    openOverlay(state, file);
}
BENCHMARK(BM_OpenNavOverlayShipped)->Unit(benchmark::kMillisecond);

void BM_OpenNavOverlaySynthetic20000(benchmark::State& state)
{
    static const BenchDatabase file(fs::temp_directory_path() / "olvapp-bench-overlay-large.sqlite", true,
                                    markFavoritesAndPlanner);
    openOverlay(state, file);
}
BENCHMARK(BM_OpenNavOverlaySynthetic20000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace olv
