#include "platform/device/content_area.h"
#include "platform/device/device_profiles.h"
#include "platform/device/window_scale.h"

#include <gtest/gtest.h>

#include <ostream>

namespace olv {
namespace {

// A screen of a given usable size, or one that cannot tell.
class FixedScreen final : public UsableScreen {
public:
    explicit FixedScreen(std::optional<PixelSize> size) : size_(size) {}
    std::optional<PixelSize> usableSize() const override { return size_; }

private:
    std::optional<PixelSize> size_;
};

struct ScaleCase {
    const char* device;
    std::optional<PixelSize> usable;
    float scale;
};

void PrintTo(const ScaleCase& c, std::ostream* os)
{
    *os << c.device << " on ";
    if (c.usable) {
        *os << c.usable->width << 'x' << c.usable->height;
    } else {
        *os << "an unknown screen";
    }
    *os << " -> " << c.scale;
}

class WindowScale : public ::testing::TestWithParam<ScaleCase> {};

// The iPhone's content is 320 × 569.2, a window of 640 × 1138 at 2; the iPad's 768 × 1024.
TEST_P(WindowScale, IsTheLargestWhoseWindowFitsWithItsTitleBar)
{
    const ScaleCase& c = GetParam();
    const ContentArea area = contentAreaFor(*deviceProfileNamed(c.device));
    EXPECT_EQ(fittingWindowScale(area, FixedScreen(c.usable)), c.scale);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowScale,
    ::testing::Values(ScaleCase{"iphone", PixelSize{1920, 1040}, 1.5f},  // a 1080p laptop with a task bar
                      ScaleCase{"iphone", PixelSize{2560, 1400}, 2.0f},
                      ScaleCase{"iphone", PixelSize{640, 1178}, 2.0f},   // exactly: 1138 and the title bar
                      ScaleCase{"iphone", PixelSize{640, 1177}, 1.5f},
                      ScaleCase{"iphone", PixelSize{639, 1400}, 1.5f},
                      ScaleCase{"iphone", PixelSize{1366, 728}, 1.0f},
                      ScaleCase{"iphone", PixelSize{800, 560}, 1.0f},    // nothing fits: the smallest
                      ScaleCase{"iphone", std::nullopt, 2.0f},           // no size known: as before
                      ScaleCase{"ipad", PixelSize{1920, 1040}, 1.0f},
                      ScaleCase{"ipad", PixelSize{3840, 2120}, 2.0f},
                      ScaleCase{"ipad", PixelSize{1151, 1600}, 1.0f}));  // 1.5 needs 1152 wide

} // namespace
} // namespace olv
