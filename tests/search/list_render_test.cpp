#include "platform/testing/temp_dir.h"
#include "search/list_scene_fixture.h"
#include "support/screen_pixels.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace olv {
namespace {

using testing::centreOf;
using testing::near;

struct ListRender : ::testing::TestWithParam<const char*>, testing::ListSceneFixture {
    ListRender() : ListSceneFixture(GetParam()) {}

    std::array<uint8_t, 4> at(Point p) { return testing::pixelAt(f.host, p); }

    void shoot(const std::string& name)
    {
        const auto png = dir.path() / (name + "-" + GetParam() + ".png");
        ASSERT_TRUE(f.host.capture(png));
        EXPECT_GT(std::filesystem::file_size(png), 1000u);
    }

    // Whether a divider shows at x within a device pixel or so of y.
    bool dividerAt(float x, float y)
    {
        for (float d = -0.75f; d <= 0.75f; d += 0.25f) {
            if (near(at({x, y + d}), DesignTokens::Green100dark10)) {
                return true;
            }
        }
        return false;
    }

    // The first row's ground beside the texts, and the second row's divider where it shows.
    void expectRowGroundAndDivider(TableView& table)
    {
        const DesignTokens& design = app().design();
        const float top = table.rowView(0)->stageBounds().yMin;
        const float rowHeight = table.rowTop(1) - table.rowTop(0);
        EXPECT_TRUE(near(at({5.0f, top + rowHeight - 4.0f}), DesignTokens::Green100));
        const float divider = table.rowView(1)->stageBounds().yMin;
        EXPECT_TRUE(dividerAt(design.screenPadding.left + 10.0f, divider));
        // Phones draw the divider across the whole width, tablets only under the text column.
        EXPECT_EQ(dividerAt(2.0f, divider), !app().device().isTablet);
    }

    TempDir dir;
};

TEST_P(ListRender, TheResultListWithAFreshRecipeAndAFavourite)
{
    EXPECT_TRUE(app().olvDataBase().execute("UPDATE olvapp_recipe SET fresh = '1' WHERE uid = 4"));
    EXPECT_TRUE(app().olvDataBase().execute("UPDATE olvapp_recipe SET favorite = '1' WHERE uid = 9"));
    openResultList({4, 9, 59, 20});
    shoot("result-list");
    expectRowGroundAndDivider(resultTable());
    // The filled heart shows; the faint one barely differs from the row.
    EXPECT_FALSE(near(at(centreOf(*circleOf(1))), DesignTokens::Green100, 30));
    EXPECT_TRUE(near(at(centreOf(*circleOf(0))), DesignTokens::Green100, 30));
    // The fresh mark of the first row lies in its ground, beneath the texts, and shows
    // left of the title; the second row has none.
    const auto groundOf = [&](std::size_t row) {
        return std::dynamic_pointer_cast<Group>(resultTable().rowView(row)->children()[1]);
    };
    const auto fresh = std::dynamic_pointer_cast<Image>(groundOf(0)->children().back());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->file(), "images/icon_fresh_darkgreen_200.png");
    EXPECT_EQ(std::dynamic_pointer_cast<Image>(groundOf(1)->children().back()), nullptr);
    const Point mark = centreOf(*fresh);
    EXPECT_FALSE(near(at({mark.x - 12.0f, mark.y}), DesignTokens::Green100));
    EXPECT_TRUE(near(at({mark.x - 12.0f, mark.y + resultTable().rowTop(1)}), DesignTokens::Green100));
}

TEST_P(ListRender, TheChefsList)
{
    go("R5_kochpatenliste");
    shoot("chefs-list");
    expectRowGroundAndDivider(chefsTable());
    EXPECT_TRUE(f.host.findText("Jonas Albrecht"));
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, ListRender, ::testing::Values("iphone", "ipad"));

} // namespace
} // namespace olv
