/*
 * Checks how platform name, model, simulator mark and display size turn into DeviceFlags and a
 * content width. The table feeds one DeviceProfile per case to both deviceFlagsFor and
 * contentAreaFor. Their limits differ, so flags and width need not agree on what is large.
 */
#include "platform/device/content_area.h"
#include "platform/device/device_profiles.h"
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
    // Empty where no size is given; an Android device is then taken as a phone with a width of
    // 320.
    std::optional<DisplayInches> display;
    DeviceFlags expected;
    float contentWidth;
};

TEST(DeviceFlags, FromPlatformModelSimulatorAndDiagonalWithTheContentWidth)
{
    const DeviceFlags iosPhone{.isiOS = true, .isSmartphone = true};
    const DeviceFlags iosTablet{.isiOS = true, .isTablet = true};
    // For models such as "ipad" in lower case neither kind is set. The platform names "Linux" and
    // "android" land in iOS too, since the match with "Android" is exact.
    const DeviceFlags iosOther{.isiOS = true};
    const DeviceFlags androidPhone{.isAndroid = true, .isSmartphone = true};
    const DeviceFlags androidTablet{.isAndroid = true, .isTablet = true};
    // An Android simulator is neither phone nor tablet: the one with 6 × 10 inches, a diagonal of
    // about 11.7, still gets a width of 320.
    const DeviceFlags androidSimulator{.isSimulator = true, .isAndroid = true};
    const DeviceFlags iosSimulator{.isSimulator = true, .isiOS = true, .isSmartphone = true};
    const std::string ios = "iPhone OS";
    const std::string android = "Android";
    // 4.5 × 6 inches is a diagonal of exactly 7.5.
    const DeviceCase cases[] = {
        {"iPad mini", ios, "iPad mini 4", false, {}, iosTablet, 768},
        {"iPod", ios, "iPod touch", false, {}, iosPhone, 320},
        {"iPhone", ios, "iPhone 6s", false, {}, iosPhone, 320},
        {"case matters", ios, "ipad", false, {}, iosOther, 320},
        {"unknown iOS model", ios, "AppleTV", false, {}, iosOther, 320},
        {"desktop counts as iOS", "Linux", "Desktop", false, {}, iosOther, 320},
        {"iOS simulator", ios, "iPhone", true, {}, iosSimulator, 320},
        {"Android 7.5 in", android, "Pixel C", false, DisplayInches{4.5, 6.0}, androidTablet, 768},
        {"Android 7.49 in", android, "Tab", false, DisplayInches{7.49, 0.0}, androidPhone, 768},
        {"Android 7.1 in", android, "Tab", false, DisplayInches{0.0, 7.1}, androidPhone, 320},
        {"Android simulator", android, "sdk", true, DisplayInches{6.0, 10.0}, androidSimulator, 320},
        {"Android without size", android, "X", false, {}, androidPhone, 320},
        {"platform name exact", "android", "iPad", false, {}, iosTablet, 768},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The last three values are the same in each case, so they cannot cause a difference
        // between cases.
        const DeviceProfile profile{c.platform, c.model, c.simulator, c.display, 640, 1136, 20.0f};
        const DeviceFlags f = deviceFlagsFor(profile);
        EXPECT_EQ(f.isSimulator, c.expected.isSimulator);
        EXPECT_EQ(f.isAndroid, c.expected.isAndroid);
        EXPECT_EQ(f.isiOS, c.expected.isiOS);
        EXPECT_EQ(f.isSmartphone, c.expected.isSmartphone);
        EXPECT_EQ(f.isTablet, c.expected.isTablet);
        // The width changes at a smaller diagonal than the tablet flag: 7.1 inches gives a phone
        // with 320, 7.49 a phone with 768, and 7.5 a tablet with 768.
        EXPECT_FLOAT_EQ(contentAreaFor(profile).width, c.contentWidth);
    }
}

} // namespace
} // namespace olv

namespace olv {
namespace {

TEST(DeviceFlags, TheDesktopProfilesAreOfTheirKind)
{
    // The names have to stay known to deviceProfileNamed, as its result is dereferenced directly.
    EXPECT_TRUE(deviceFlagsFor(*deviceProfileNamed("iphone")).isSmartphone);
    EXPECT_TRUE(deviceFlagsFor(*deviceProfileNamed("ipad")).isTablet);
    EXPECT_TRUE(deviceFlagsFor(*deviceProfileNamed("android-phone")).isSmartphone);
    EXPECT_TRUE(deviceFlagsFor(*deviceProfileNamed("android-tablet")).isTablet);
}

} // namespace
} // namespace olv
