#pragma once

#include "platform/device/device_profiles.h"
#include "platform/testing/headless_host.h"
#include "support/test_paths.h"

namespace olv::test {

// A headless platform configuration with the build's resources.
inline PlatformConfig headlessConfig(const char* device = "iphone")
{
    PlatformConfig config;
    config.profile = *deviceProfileNamed(device);
    config.resourceDir = resourceDir();
    config.headless = true;
    config.date = LocalDate{2026, 3, 14};
    config.seed = 7;
    return config;
}

} // namespace olv::test
