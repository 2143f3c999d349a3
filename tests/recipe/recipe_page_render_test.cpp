#include "recipe/recipe_page_fixture.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace olv {
namespace {

using testing::RecipePageFixture;

// Draws a recipe page with chef, spices and steps at its top and scrolled to its end,
// on a phone and a tablet, into the build tree.
TEST(RecipePageRender, PhoneAndTabletToPng)
{
    const std::filesystem::path folder = test::binaryDir() / "render";
    std::filesystem::create_directories(folder);
    for (const char* device : {"iphone", "ipad"}) {
        SCOPED_TRACE(device);
        RecipePageFixture f(device);
        EXPECT_TRUE(f.db().execute("UPDATE olvapp_recipe SET fresh = '1' WHERE uid = 2"));
        f.openFromResult({1, 2, 3}, 2);
        ASSERT_EQ(f.onScreen(), "R3_rezept");
        EXPECT_TRUE(f.shows("ZUTATEN"));
        ASSERT_TRUE(f.host.capture(folder / (std::string("R3_rezept_top_") + device + ".png")));

        ScrollView& view = *f.page("R3_rezept").scrollView();
        view.setContentOffset(view.contentOffset() - 500.0f);
        ASSERT_TRUE(f.host.capture(folder / (std::string("R3_rezept_middle_") + device + ".png")));
        view.setContentOffset(-1e6f);
        ASSERT_TRUE(f.host.capture(folder / (std::string("R3_rezept_end_") + device + ".png")));
        EXPECT_TRUE(f.shows("zur Planerliste"));

        view.setContentOffset(1e6f);
        f.host.tapText("ANPASSEN");
        f.host.advance(300);
        ASSERT_TRUE(f.host.capture(folder / (std::string("R3_rezept_picker_") + device + ".png")));
    }
}

} // namespace
} // namespace olv
