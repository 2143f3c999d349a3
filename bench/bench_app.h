#pragma once

#include "platform/device/device_profiles.h"
#include "platform/testing/headless_host.h"
#include "shell/app.h"
#include "shell/chrome/navigation_bar.h"
#include "shell/database/database.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>

namespace olv {

// The app on a headless phone at scale 2 with the navigation bar, the given file's
// database open and an area's scenes registered.
struct PhoneBenchApp {
    HeadlessHost host;
    App app;

    static PlatformConfig config()
    {
        PlatformConfig c;
        c.profile = *deviceProfileNamed("iphone");
        c.resourceDir = OLV_BENCH_RESOURCE_DIR;
        c.headless = true;
        c.outputScale = 2;
        c.seed = 7;
        return c;
    }

    PhoneBenchApp(Database db, const std::function<void(App&)>& registerScenes)
        : host(config()), app(host.platform(), [](App& a) { return createNavBar(a); })
    {
        app.olvDataBase() = std::move(db);
        registerScenes(app);
        host.platform().render(); // the bar's texts rasterised once
    }
};

// The benchmark's database file opened, or the run skipped with an error.
template <typename File>
std::optional<Database> openBenchFile(benchmark::State& state, const File& file)
{
    auto db = file.ok ? Database::open(file.path) : std::nullopt;
    if (!db) {
        state.SkipWithError("the database could not be made");
    }
    return db;
}

} // namespace olv
