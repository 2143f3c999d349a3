// Opening the overlay menu: its four count queries (refreshNavOverlayCounts) and
// the first frame of its fade-in, on the shipped database and on a synthetic one
// of 20,000 recipes, each with favourites and recipes on the planner.
#include "dbgen/synthetic_database.h"
#include "platform/device/device_profiles.h"
#include "platform/testing/headless_host.h"
#include "shell/app.h"
#include "shell/chrome/navigation_bar.h"
#include "shell/database/migrations.h"
#include "shell/database/recipe_rows.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>

namespace olv {
namespace {

namespace fs = std::filesystem;

// A database file for the run, removed when the run ends.
struct BenchDatabase {
    fs::path path;
    bool ok = false;

    explicit BenchDatabase(fs::path file, bool synthetic) : path(std::move(file))
    {
        std::error_code ec;
        fs::remove(path, ec);
        ok = synthetic ? generateSyntheticDatabase(path).ok
                       : fs::copy_file(fs::path(OLV_BENCH_RESOURCE_DIR) / "olvapp-database2.sqlite", path, ec);
        if (auto db = ok ? Database::open(path) : std::nullopt) {
            runStartUpMigration(*db);
            db->execute("UPDATE olvapp_recipe SET favorite = '1' WHERE uid % 7 = 0");
            for (std::int64_t uid = 3; uid <= 60; uid += 3) {
                putRecipeOnPlanner(*db, uid);
            }
        }
    }
    ~BenchDatabase()
    {
        std::error_code ec;
        fs::remove(path, ec);
    }
};

void openOverlay(benchmark::State& state, const BenchDatabase& file)
{
    auto db = file.ok ? Database::open(file.path) : std::nullopt;
    if (!db) {
        state.SkipWithError("the database could not be made");
        return;
    }
    PlatformConfig config;
    config.profile = *deviceProfileNamed("iphone");
    config.resourceDir = OLV_BENCH_RESOURCE_DIR;
    config.headless = true;
    HeadlessHost host(config);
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
    static const BenchDatabase file(fs::temp_directory_path() / "olvapp-bench-overlay-shipped.sqlite", false);
    openOverlay(state, file);
}
BENCHMARK(BM_OpenNavOverlayShipped)->Unit(benchmark::kMillisecond);

void BM_OpenNavOverlaySynthetic20000(benchmark::State& state)
{
    static const BenchDatabase file(fs::temp_directory_path() / "olvapp-bench-overlay-large.sqlite", true);
    openOverlay(state, file);
}
BENCHMARK(BM_OpenNavOverlaySynthetic20000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace olv
