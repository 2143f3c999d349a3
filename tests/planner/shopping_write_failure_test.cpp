#include "planner/shopping_scene_fixture.h"
#include "shell/support/unstored_change_alert_check.h"
#include "shell/update/update_fixture.h"
#include "support/expect_sql_errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace olv {
namespace {

using testing::ShoppingSceneFixture;

struct FailedTickOff {
    const char* name;
    const char* entry; // the line or the category header touched
    std::function<void(ShoppingSceneFixture&)> act;
};

class ShoppingWriteFailure : public ::testing::TestWithParam<FailedTickOff> {};

// With the file read-only, a tick-off leaves the list as the file holds it: the
// entries stay and take touches, the counts stay, and one alert says so.
TEST_P(ShoppingWriteFailure, KeepsTheStoredListAndSaysSo)
{
    ShoppingSceneFixture f;
    f.planFixtureRecipes();
    P4_einkauf& shopping = f.enterShopping();
    const std::string before = testing::userStateOf(f.db());
    const std::string countLine = shopping.countLine1()->text();
    ASSERT_TRUE(f.db().execute("PRAGMA query_only = ON"));
    const testing::ExpectSqlErrors sqlErrors;

    GetParam().act(f);
    f.host.advance(1000);

    EXPECT_GT(sqlErrors.seen(), 0);
    EXPECT_EQ(testing::userStateOf(f.db()), before);
    EXPECT_EQ(shopping.countLine1()->text(), countLine);
    const GroupPtr& touched = shopping.entryView(f.entryTitled(GetParam().entry));
    EXPECT_TRUE(touched->isVisible);
    EXPECT_EQ(touched->alpha, 1.0f);
    EXPECT_TRUE(touched->isHitTestable);
    testing::expectOneUnstoredChangeAlertClosedByOk(f.host);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, ShoppingWriteFailure,
    ::testing::Values(FailedTickOff{"tickOff", "300 g Mehl", [](ShoppingSceneFixture& f) { f.tapEntry("300 g Mehl"); }},
                      FailedTickOff{"categoryTickOff", "Sonstiges",
                                    [](ShoppingSceneFixture& f) { f.tapCloseOf("Sonstiges"); }}),
    [](const ::testing::TestParamInfo<FailedTickOff>& info) { return std::string(info.param.name); });

} // namespace
} // namespace olv
