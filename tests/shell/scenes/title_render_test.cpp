/*
 * Starts the app headless as "iphone" and then as "ipad", lets 500 ms pass, captures a PNG and
 * compares pixels of the offscreen target with the design's colours. The sample points come from
 * the content area and from the bounds of texts and of the photograph, and one lambda scales them
 * to target pixels, so the checks follow the layout and not a fixed resolution.
 */
#include "shell/support/started_app_fixture.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <set>

namespace olv {
namespace {

using testing::StartedAppFixture;

void expectColour(const std::array<uint8_t, 4>& pixel, ColorToken token, const char* where)
{
    // Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. The checks below allow 3 steps
    // either way and leave alpha out.
    const auto channel = [](float c) { return static_cast<int>(c * 255.0f + 0.5f); };
    EXPECT_NEAR(pixel[0], channel(token.R), 3) << where;
    EXPECT_NEAR(pixel[1], channel(token.G), 3) << where;
    EXPECT_NEAR(pixel[2], channel(token.B), 3) << where;
}

// Draws the title scene once the cover has gone, writes it to the build tree and
// checks pixels whose colour the layout fixes.
TEST(TitleRender, PhoneAndTabletToPng)
{
    const std::filesystem::path folder = test::binaryDir() / "render";
    std::filesystem::create_directories(folder);
    for (const char* device : {"iphone", "ipad"}) {
        SCOPED_TRACE(device);
        StartedAppFixture f(device);
        f.start();
        f.host.advance(500);
        const auto png = folder / (std::string("T_titel_") + device + ".png");
        ASSERT_TRUE(f.host.capture(png));
        EXPECT_TRUE(std::filesystem::exists(png));

        const OffscreenTarget& target = *f.host.platform().offscreen();
        // Target pixels per layout unit, taken from the width and used for both axes.
        const float scale = static_cast<float>(target.pixelWidth()) / f.host.platform().contentArea().width;
        const auto at = [&](float x, float y) {
            return target.pixel(static_cast<int>(x * scale), static_cast<int>(y * scale));
        };
        const ContentArea& area = f.host.platform().contentArea();
        const Bounds planner = f.host.findText("+ Einkaufsplaner")->bounds;
        const Bounds chefs = f.host.findText("Sterneköchen u.v.a.")->bounds;
        const Bounds photo = f.imagesOf("T_titel", "startbild_apfel")[0]->stageBounds();

        expectColour(at(area.width / 2, 5), DesignTokens::Orange100dark20, "status-bar strip");
        expectColour(at(area.width - 3, f.app().design().StatusBarHeight + 10), colorToken(255, 255, 255),
                     "white where the hidden bar would be");
        // Halfway between the left edge and the text, at the text's middle height, so the sample
        // meets the box's fill and no glyph.
        expectColour(at(planner.xMin / 2, (planner.yMin + planner.yMax) / 2), DesignTokens::Orange100, "lower box");
        expectColour(at(chefs.xMin / 2, (chefs.yMin + chefs.yMax) / 2), DesignTokens::Green100, "upper box");

        // The photograph is drawn: many colours, none of them the page's white, at its centre row.
        std::set<int> colours;
        const float row = (photo.yMin + photo.yMax) / 2;
        // Stays one unit inside the photograph, so that edge pixels blended with the page do not
        // count.
        for (float x = photo.xMin + 1; x < photo.xMax - 1; x += 2) {
            const auto p = at(x, row);
            // Packs the channels as 0xRRGGBB, which makes white 0xffffff.
            colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
        }
        EXPECT_GT(colours.size(), 10u);
        EXPECT_FALSE(colours.contains(0xffffff));
    }
}

} // namespace
} // namespace olv
