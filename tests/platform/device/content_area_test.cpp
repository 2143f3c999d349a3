/*
 * Pins down two calculations: how a device profile becomes a content area, and how that area is
 * placed in a window. Each table row passes a profile to contentAreaFor and compares width, height
 * and scale; the width is 320 or 768 units and the height follows the screen's pixel ratio. A
 * second test takes profiles by name from deviceProfileNamed through the same function. The
 * letterbox test needs no profile, as it starts from a hand-made area.
 */
#include "platform/device/content_area.h"
#include "platform/device/device_profiles.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

// One row of the table. The width is compared exactly, while the height is a double checked to
// 1e-3, because ratios such as 320 * 1334 / 750 = 569.1667 have no exact float value.
struct AreaCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold just
    // letters, digits and underscores.
    const char* name;
    DeviceProfile profile;
    float width;
    double height;
};

// Leaves the display inches empty, so the model text has to decide: "iPad mini" gets 768 units,
// while "ipad" with the same pixels gets 320.
DeviceProfile ios(const char* model, int w, int h) { return {"iPhone OS", model, false, std::nullopt, w, h, 20.0f}; }

// The inches decide between tablet and phone here. A display of 4.494 x 5.992 has a diagonal of
// 7.49 and gets 768 units; 4.26 x 5.68 has exactly 7.1 and still gets 320. With the simulator flag
// set, even 6 x 8 inches, a diagonal of 10, stays at 320.
DeviceProfile android(double wIn, double hIn, int w, int h, bool simulator = false)
{
    return {"Android", "Generic", simulator, DisplayInches{wIn, hIn}, w, h, 24.0f};
}

// How a case names itself in test lists and failures.
void PrintTo(const AreaCase& c, std::ostream* os)
{
    *os << c.profile.platformName << ' ' << c.profile.modelName << ' ' << c.profile.screenPixelWidth << 'x'
        << c.profile.screenPixelHeight << (c.profile.isSimulator ? " simulator" : "")
        << (c.profile.androidDisplayInches ? " with display inches" : "") << " -> " << c.width << " x " << c.height;
}

class ContentAreaCases : public ::testing::TestWithParam<AreaCase> {};

TEST_P(ContentAreaCases, WidthHeightAndScaleFollowTheDevice)
{
    const AreaCase& c = GetParam();
    const ContentArea area = contentAreaFor(c.profile);
    EXPECT_EQ(area.width, c.width);
    EXPECT_NEAR(area.height, c.height, 1e-3);
    // The scale is content units per pixel of the shorter side, so a landscape screen of 1920 x
    // 1080 is measured by its 1080: 320 / 1080 = 0.296.
    const int shortSide = std::min(c.profile.screenPixelWidth, c.profile.screenPixelHeight);
    EXPECT_FLOAT_EQ(area.scale, c.width / static_cast<float>(shortSide));
}

// Display sizes in the ratio 3:4:5, so the diagonal is exact.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentAreaCases,
    ::testing::Values(AreaCase{"iPadMiniIsATablet", ios("iPad mini", 1536, 2048), 768.0f, 1024.0},
                      AreaCase{"iPodIsAPhone", ios("iPod touch", 640, 1136), 320.0f, 568.0},
                      AreaCase{"iPhone", ios("iPhone", 750, 1334), 320.0f, 320.0 * 1334 / 750},
                      AreaCase{"iosModelWithoutAKnownWord", ios("Watch", 750, 1334), 320.0f, 320.0 * 1334 / 750},
                      AreaCase{"modelWordIsCaseSensitive", ios("ipad", 1536, 2048), 320.0f, 320.0 * 2048 / 1536},
                      AreaCase{"android7_5in", android(4.5, 6.0, 1200, 1600), 768.0f, 1024.0},
                      AreaCase{"android7_49in", android(4.494, 5.992, 1200, 1600), 768.0f, 1024.0},
                      AreaCase{"android7_1inExactly", android(4.26, 5.68, 1200, 1600), 320.0f, 320.0 * 1600 / 1200},
                      AreaCase{"androidSimulatorIsAPhoneAtAnySize", android(6.0, 8.0, 1536, 2048, true), 320.0f,
                               320.0 * 2048 / 1536},
                      AreaCase{"androidWithoutDisplaySize",
                               DeviceProfile{"Android", "X", false, std::nullopt, 1536, 2048, 24.0f}, 320.0f,
                               320.0 * 2048 / 1536},
                      AreaCase{"sixteenByNine", android(2.7, 4.8, 1080, 1920), 320.0f, 568.8888889},
                      AreaCase{"twoByOne", android(2.7, 5.4, 720, 1440), 320.0f, 640.0},
                      AreaCase{"landscapePixelsCountInPortrait", android(2.7, 4.8, 1920, 1080), 320.0f, 568.8888889},
                      AreaCase{"desktopCountsAsIos",
                               DeviceProfile{"Mac OS X", "iPad", false, std::nullopt, 1536, 2048, 20.0f}, 768.0f,
                               1024.0},
                      AreaCase{"desktopPhone", DeviceProfile{"Win", "PC", false, std::nullopt, 640, 960, 20.0f},
                               320.0f, 480.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContentArea, TheProfilesOfTheDesktopBuildGetTheirContentWidths)
{
    const std::pair<const char*, float> expected[] = {
        {"iphone", 320.0f}, {"ipad", 768.0f}, {"ipod", 320.0f}, {"android-phone", 320.0f}, {"android-tablet", 768.0f}};
    for (const auto& [name, width] : expected) {
        const auto profile = deviceProfileNamed(name);
        // Must be an ASSERT, since the next line dereferences the optional.
        ASSERT_TRUE(profile) << name;
        EXPECT_EQ(contentAreaFor(*profile).width, width) << name;
    }
    // A name has to match in full; the common start of "android-phone" and "android-tablet" finds
    // nothing.
    EXPECT_FALSE(deviceProfileNamed("android"));
    // Ties the table above to the list of profiles: adding a profile fails here until the count,
    // and with it the table, is brought up to date.
    EXPECT_EQ(deviceProfileNames().size(), 5u);
}

TEST(ContentArea, LetterboxKeepsTheAspectTopAlignedAndCentred)
{
    const ContentArea area{320.0f, 480.0f, 0.5f};
    // The smaller of 1000 / 320 = 3.125 and 600 / 480 = 1.25 wins. The content is then 320 * 1.25
    // = 400 pixels wide, and the 600 left over are split into 300 on each side.
    const Viewport wide = letterbox(area, 1000, 600); // height decides
    EXPECT_FLOAT_EQ(wide.pixelsPerUnit, 1.25f);
    EXPECT_FLOAT_EQ(wide.width, 400.0f);
    EXPECT_FLOAT_EQ(wide.height, 600.0f);
    EXPECT_FLOAT_EQ(wide.x, 300.0f);
    EXPECT_FLOAT_EQ(wide.y, 0.0f);
    // Here 640 / 320 = 2 is smaller than 2000 / 480 = 4.17, so the content is 960 pixels high and
    // starts at the top, with 1040 free pixels under it.
    const Viewport tall = letterbox(area, 640, 2000); // width decides; the gap is below
    EXPECT_FLOAT_EQ(tall.pixelsPerUnit, 2.0f);
    EXPECT_FLOAT_EQ(tall.x, 0.0f);
    EXPECT_FLOAT_EQ(tall.y, 0.0f);
    EXPECT_FLOAT_EQ(tall.height, 960.0f);
    // A window without any size must give an empty viewport.
    EXPECT_FLOAT_EQ(letterbox(area, 0, 0).width, 0.0f);
}

} // namespace
} // namespace olv
