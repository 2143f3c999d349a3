#pragma once

#include "platform/device/device_profiles.h"
#include "platform/platform.h"
#include "platform/testing/headless_host.h"
#include "shell/app.h"
#include "shell/chrome/navigation_bar.h"

#include <memory>

namespace olv {

// The headless phone the benchmarks draw on: the iPhone profile at output scale 2
// on the built resources.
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

} // namespace olv
