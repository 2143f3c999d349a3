#include "shell/device/device_flags.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace olv {
namespace {

struct DeviceCase {
    std::string what;
    std::string platform;
    std::string model;
    bool simulator;
    std::optional<DisplayInches> display;
    DeviceFlags expected;
};

TEST(DeviceFlags, FromPlatformModelSimulatorAndDiagonal)
{
    // 4.5 × 6 inches is a diagonal of exactly 7.5.
    const DeviceCase cases[] = {
        {"iPad mini", "iPhone OS", "iPad mini 4", false, {}, {.isiOS = true, .isTablet = true}},
        {"iPod", "iPhone OS", "iPod touch", false, {}, {.isiOS = true, .isSmartphone = true}},
        {"iPhone", "iPhone OS", "iPhone 6s", false, {}, {.isiOS = true, .isSmartphone = true}},
        {"case matters", "iPhone OS", "ipad", false, {}, {.isiOS = true}},
        {"unknown iOS model", "iPhone OS", "AppleTV", false, {}, {.isiOS = true}},
        {"desktop counts as iOS", "Linux", "Desktop", false, {}, {.isiOS = true}},
        {"iOS simulator", "iPhone OS", "iPhone", true, {}, {.isSimulator = true, .isiOS = true, .isSmartphone = true}},
        {"Android 7.5 in", "Android", "Pixel C", false, DisplayInches{4.5, 6.0}, {.isAndroid = true, .isTablet = true}},
        {"Android 7.49 in", "Android", "Tab", false, DisplayInches{7.49, 0.0}, {.isAndroid = true, .isSmartphone = true}},
        {"Android 7.1 in", "Android", "Tab", false, DisplayInches{0.0, 7.1}, {.isAndroid = true, .isSmartphone = true}},
        {"Android simulator", "Android", "sdk", true, DisplayInches{6.0, 10.0}, {.isSimulator = true, .isAndroid = true}},
        {"Android without size", "Android", "X", false, {}, {.isAndroid = true, .isSmartphone = true}},
        {"platform name exact", "android", "iPad", false, {}, {.isiOS = true, .isTablet = true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DeviceFlags f = deviceFlagsFor(c.platform, c.model, c.simulator, c.display);
        EXPECT_EQ(f.isSimulator, c.expected.isSimulator);
        EXPECT_EQ(f.isAndroid, c.expected.isAndroid);
        EXPECT_EQ(f.isiOS, c.expected.isiOS);
        EXPECT_EQ(f.isSmartphone, c.expected.isSmartphone);
        EXPECT_EQ(f.isTablet, c.expected.isTablet);
    }
}

} // namespace
} // namespace olv
