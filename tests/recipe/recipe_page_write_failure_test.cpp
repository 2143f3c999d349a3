#include "recipe/recipe_page_fixture.h"
#include "shell/support/unstored_change_alert_check.h"
#include "shell/database/recipe_rows.h"
#include "shell/update/update_fixture.h"
#include "support/expect_sql_errors.h"
#include "support/full_disk_vfs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

namespace olv {
namespace {

using testing::RecipePageFixture;

enum class FileFault { readOnly, fullDisk };

// Recipe 1 (for 2 persons, 7 lines) on the planner for 2 portions, shown on its
// page; then every write to the file fails.
struct ReadOnlyRecipe : RecipePageFixture {
    std::string storedBefore;

    ReadOnlyRecipe()
    {
        EXPECT_TRUE(putRecipeOnPlanner(db(), 1, 1.0));
        openFromResult({1, 2, 3}, 1);
        storedBefore = testing::userStateOf(db());
    }
    bool showsImage(std::string_view part) { return shownImagesOf("R3_rezept", part).size() == 1; }
    void tapImage(std::string_view part)
    {
        const std::vector<ImagePtr> images = shownImagesOf("R3_rezept", part);
        ASSERT_EQ(images.size(), 1u) << part;
        tapObject(*images.front());
    }
};

struct FailedWrite {
    const char* name;
    std::function<void(ReadOnlyRecipe&)> act;
};

// The disk comes first, so that the app's file is opened through it.
struct FaultyFolder {
    testing::FullDisk disk;
    ReadOnlyRecipe f;

    explicit FaultyFolder(FileFault fault)
    {
        if (fault == FileFault::readOnly) {
            EXPECT_TRUE(f.db().execute("PRAGMA query_only = ON")); // as a file the app may not write
        } else {
            disk.setFull(true);
        }
    }
};

class RecipePageWriteFailure : public ::testing::TestWithParam<std::tuple<FileFault, FailedWrite>> {};

// Whatever the change, the page shows what the file holds (still on the planner,
// no favourite, 2 portions with their amounts), one alert says so, and the file is
// as it was.
TEST_P(RecipePageWriteFailure, ShowsTheStoredStateAndOneAlert)
{
    FaultyFolder folder(std::get<FileFault>(GetParam()));
    ReadOnlyRecipe& f = folder.f;
    const testing::ExpectSqlErrors sqlErrors;
    std::get<FailedWrite>(GetParam()).act(f);
    f.host.advance(300);

    EXPECT_GT(sqlErrors.seen(), 0);
    EXPECT_EQ(testing::userStateOf(f.db()), f.storedBefore);
    EXPECT_TRUE(f.showsImage("icon_rezept_titel_planer2"));
    EXPECT_TRUE(f.showsImage("icon_rezept_titel_merken2"));
    EXPECT_TRUE(f.shows("für 2 Portionen"));
    EXPECT_TRUE(f.shows("2 Äpfel"));
    testing::expectOneUnstoredChangeAlertClosedByOk(f.host);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, RecipePageWriteFailure,
    ::testing::Combine(::testing::Values(FileFault::readOnly, FileFault::fullDisk), ::testing::Values(FailedWrite{"favourite", [](ReadOnlyRecipe& f) { f.tapImage("icon_rezept_titel_merken2"); }},
                      FailedWrite{"plannerOff", [](ReadOnlyRecipe& f) { f.tapImage("icon_rezept_titel_planer2"); }},
                      FailedWrite{"portions", [](ReadOnlyRecipe& f) { f.page("R3_rezept").choosePortions(3); }},
                      FailedWrite{"severalInARow",
                                  [](ReadOnlyRecipe& f) {
                                      f.tapImage("icon_rezept_titel_merken2");
                                      f.page("R3_rezept").choosePortions(4);
                                      f.page("R3_rezept").togglePlanner();
                                  }})),
    [](const ::testing::TestParamInfo<std::tuple<FileFault, FailedWrite>>& info) {
        const bool readOnly = std::get<FileFault>(info.param) == FileFault::readOnly;
        return std::string(readOnly ? "readOnly_" : "fullDisk_") + std::get<FailedWrite>(info.param).name;
    });

} // namespace
} // namespace olv
