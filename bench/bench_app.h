#pragma once

#include "bench_database.h"
#include "platform/device/device_profiles.h"
#include "platform/testing/headless_host.h"
#include "platform/widgets/table_view.h"
#include "shell/app.h"
#include "shell/chrome/navigation_bar.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

namespace olv {

// The headless phone the benchmarks draw on: an iphone at 2 pixels a unit.
inline PlatformConfig benchPhoneConfig()
{
    PlatformConfig c;
    c.profile = *deviceProfileNamed("iphone");
    c.outputScale = 2.0f;
    c.resourceDir = OLV_BENCH_RESOURCE_DIR;
    c.headless = true;
    return c;
}

// An App with its navigation bar on a headless host; the benchmark registers the
// scenes and opens the database it needs.
struct BenchApp {
    explicit BenchApp(const PlatformConfig& config = benchPhoneConfig())
        : host(config), app(std::make_unique<App>(host.platform(), [](App& a) { return createNavBar(a); }))
    {
    }

    HeadlessHost host;
    std::unique_ptr<App> app;
};

// The benchmark's database, or the run skipped when it could not be made.
inline std::optional<Database> openOrSkip(benchmark::State& state, const BenchDatabase& file)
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

} // namespace olv
