#pragma once

#include "bench_database.h"
#include "platform/device/device_profiles.h"
#include "platform/testing/headless_host.h"
#include "platform/widgets/table_view.h"
#include "shell/app.h"
#include "shell/chrome/navigation_bar.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>

namespace olv {

// The headless phone the list benchmarks draw on: an iphone at 2 pixels a unit.
inline PlatformConfig benchPhoneConfig()
{
    PlatformConfig c;
    c.profile = *deviceProfileNamed("iphone");
    c.outputScale = 2.0f;
    c.resourceDir = OLV_BENCH_RESOURCE_DIR;
    c.headless = true;
    return c;
}

// The benchmark's database (a BenchDatabase or another file with `ok` and `path`), or
// the run skipped when it could not be made.
template <typename File>
std::optional<Database> openOrSkip(benchmark::State& state, const File& file)
{
    auto db = file.ok ? Database::open(file.path) : std::nullopt;
    if (!db) {
        state.SkipWithError("the database could not be made");
    }
    return db;
}

// One frame of a fast scroll, 32 units (the speed limit), with the rows that come
// into view drawn; back to the top after the bottom.
inline void scrollListFrame(TableView& table, HeadlessHost& host)
{
    float next = table.contentOffset() - 32.0f;
    if (next < table.bottomOffset()) {
        next = table.topOffset();
    }
    table.setContentOffset(next);
    host.platform().render();
}

// An App with its navigation bar on a headless host (the bench phone unless told).
struct BenchApp {
    HeadlessHost host;
    App app;

    explicit BenchApp(const PlatformConfig& config = benchPhoneConfig())
        : host(config), app(host.platform(), [](App& a) { return createNavBar(a); })
    {
    }
};

// The whole app on the bench phone (a fixed random seed) with the navigation bar, the
// database open and an area's scenes registered.
struct PhoneBenchApp : BenchApp {
    static PlatformConfig config()
    {
        PlatformConfig c = benchPhoneConfig();
        c.seed = 7;
        return c;
    }

    PhoneBenchApp(Database db, const std::function<void(App&)>& registerScenes) : BenchApp(config())
    {
        app.olvDataBase() = std::move(db);
        registerScenes(app);
        host.platform().render(); // the bar's texts rasterised once
    }
};

} // namespace olv
