#include "platform/testing/temp_dir.h"
#include "shell/support/app_fixture.h"
#include "shell/support/finger.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

namespace olv {
namespace {

using testing::AppFixture;
using testing::centreOf;

using Pixel = std::array<uint8_t, 4>;

bool near(Pixel p, int r, int g, int b, int tolerance = 6)
{
    return std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance && std::abs(p[2] - b) <= tolerance;
}

// The open overlay menu drawn on a phone and a tablet: the panel in its orange,
// the divider rows darker, and the screen beside it dimmed.
TEST(OverlayRender, TheOpenMenuOnAPhoneAndATablet)
{
    for (const char* device : {"iphone", "ipad"}) {
        SCOPED_TRACE(device);
        AppFixture f(device);
        f.startApp();
        f.host.advance(1000);
        f.host.tapAt(centreOf(*f.chrome->menuSensor()));
        f.host.advance(200);

        TempDir dir;
        const auto png = dir.path() / (std::string("overlay-") + device + ".png");
        ASSERT_TRUE(f.host.capture(png));
        EXPECT_GT(std::filesystem::file_size(png), 1000u);

        OffscreenTarget& target = *f.host.platform().offscreen();
        const float ppu = static_cast<float>(target.pixelWidth()) / f.host.platform().contentArea().width;
        const auto at = [&](Point p) {
            return target.pixel(static_cast<int>(p.x * ppu), static_cast<int>(p.y * ppu));
        };
        NavOverlay& overlay = f.overlay();
        const Bounds panel = overlay.panel()->stageBounds();
        // Inside the panel, below the logo block and right of the list.
        EXPECT_TRUE(near(at({panel.xMax - 8.0f, panel.yMin + overlay.layout().titleHeight + 4.0f}), 217, 126, 22));
        // A divider row.
        const Bounds list = overlay.listView().stageBounds();
        EXPECT_TRUE(near(at({list.xMax - 20.0f, list.yMin + 5.0f}), 167, 93, 0));
        // The white screen beside the panel, dimmed by black at 0.1.
        EXPECT_TRUE(near(at({10.0f, panel.yMin + 300.0f}), 230, 230, 230, 4));
    }
}

} // namespace
} // namespace olv
