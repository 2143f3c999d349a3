#include "platform/testing/temp_dir.h"
#include "support/screen_pixels.h"
#include "recipe/favourites_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace olv {
namespace {

using testing::centreOf;
using testing::near;

struct FavouritesRender : ::testing::TestWithParam<const char*>, testing::FavouritesFixture {
    FavouritesRender() : FavouritesFixture(GetParam()) {}

    std::array<uint8_t, 4> at(Point p) { return testing::pixelAt(host, p); }

    void shoot(const std::string& name)
    {
        const auto png = dir.path() / (name + "-" + GetParam() + ".png");
        ASSERT_TRUE(host.capture(png));
        EXPECT_GT(std::filesystem::file_size(png), 1000u);
    }

    float rowTopOnScreen(std::size_t row) { return table().rowView(row)->stageBounds().yMin; }

    // Whether a line of `color` shows at x within a device pixel or so of y.
    bool lineAt(float x, float y, ColorToken color, int tolerance = 6)
    {
        for (float d = -0.75f; d <= 0.75f; d += 0.25f) {
            if (near(at({x, y + d}), color, tolerance)) {
                return true;
            }
        }
        return false;
    }

    TempDir dir;
};

TEST_P(FavouritesRender, TheEmptyList)
{
    openList();
    shoot("favourites-empty");
    const float width = app().platform().contentArea().width;
    const float height = app().platform().contentArea().height;
    const float titleRowBottom = rowTopOnScreen(1);
    EXPECT_TRUE(near(at({5.0f, titleRowBottom - 5.0f}), DesignTokens::DarkGreen80));
    EXPECT_TRUE(near(at({5.0f, titleRowBottom + 5.0f}), DesignTokens::Green100));
    EXPECT_TRUE(near(at({width / 2.0f, height - 5.0f}), DesignTokens::Green100));
    // The empty-list heart is an outline: its middle shows the title row's ground.
    const float iconSize = app().device().isTablet ? 120.0f : 80.0f;
    const float iconMiddleY = app().design().screenPadding.top - 10.0f + iconSize / 2.0f + table().y;
    EXPECT_TRUE(near(at({width - iconSize / 2.0f, iconMiddleY}), DesignTokens::DarkGreen80, 12));
}

TEST_P(FavouritesRender, AFilledListWithHeadingsLinesAndToggles)
{
    const std::vector<std::int64_t> soups = recipesOf(7, 2);
    markFavourites({soups[0], soups[1], recipesOf(10, 1)[0]});
    EXPECT_TRUE(db().execute("UPDATE olvapp_recipe SET onplanner = 1 WHERE uid = ?", {recipesOf(10, 1)[0]}));
    openList();
    shoot("favourites-filled");

    const bool tablet = app().device().isTablet;
    const float left = app().design().screenPadding.left;
    // Rows: title, GETRÄNKE, drink, SUPPEN, soup, soup, filler, filler.
    const float heading = rowTopOnScreen(1);
    EXPECT_TRUE(near(at({left + 5.0f, heading + 3.0f}), DesignTokens::DarkGreen80));
    EXPECT_EQ(near(at({3.0f, heading + 10.0f}), DesignTokens::DarkGreen80), !tablet); // tablets: a band only
    // The faint line below the title: Green100 at 0.8 over the heading.
    EXPECT_TRUE(lineAt(left + 5.0f, heading, DesignTokens::Green100, 12));
    EXPECT_FALSE(lineAt(left + 5.0f, heading + 8.0f, DesignTokens::Green100, 12));
    const float secondSoup = rowTopOnScreen(5);
    EXPECT_TRUE(lineAt(left + 5.0f, secondSoup, DesignTokens::Green60));
    EXPECT_EQ(lineAt(3.0f, secondSoup, DesignTokens::Green60), !tablet);
    EXPECT_TRUE(lineAt(left + 5.0f, rowTopOnScreen(6), DesignTokens::Green60)); // the filler after a recipe
    EXPECT_FALSE(lineAt(left + 5.0f, rowTopOnScreen(4), DesignTokens::Green60)); // a recipe after a heading
    // The on-planner icon shows clearly; the off icon barely differs from the row.
    EXPECT_FALSE(near(at(centreOf(*circleOf(0))), DesignTokens::Green100, 30));
    EXPECT_TRUE(near(at(centreOf(*circleOf(1))), DesignTokens::Green100, 40));
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, FavouritesRender, ::testing::Values("iphone", "ipad"));

} // namespace
} // namespace olv
