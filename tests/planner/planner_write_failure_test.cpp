/*
 * Runs each change the planner can store against a database that refuses writes. The parameter
 * supplies the user's action; the test body prepares a stored strike, blocks writing, runs the
 * action and waits. Afterwards the stored state must equal the snapshot, the page must still show
 * the recipes, and one alert must be open.
 */
#include "planner/planner_scene_fixture.h"
#include "shell/support/unstored_change_alert_check.h"
#include "shell/update/update_fixture.h"
#include "support/expect_sql_errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace olv {
namespace {

using testing::PlannerSceneFixture;

// name becomes the last part of the test's name, as in
// Writes/PlannerWriteFailure.KeepsTheStoredRowsAndSaysSo/strike, so it may hold only letters,
// digits and underscores. act runs once writing is blocked.
struct FailedPlannerWrite {
    const char* name;
    std::function<void(PlannerSceneFixture&, P1_planer&)> act;
};

class PlannerWriteFailure : public ::testing::TestWithParam<FailedPlannerWrite> {};

// With the file read-only, each change of the planner keeps its rows as the file
// holds them, and one alert says that it was not stored.
TEST_P(PlannerWriteFailure, KeepsTheStoredRowsAndSaysSo)
{
    PlannerSceneFixture f;
    f.planFixtureRecipes();
    P1_planer& planner = f.enterPlanner();
    f.host.tapText("1 Zwiebel"); // struck and stored, for "nur markierte"
    const std::string before = testing::userStateOf(f.db());
    // SQLite then rejects writes on this connection but still reads, so the state can be compared
    // below. The strike and the snapshot have to come before it.
    ASSERT_TRUE(f.db().execute("PRAGMA query_only = ON"));
    const testing::ExpectSqlErrors sqlErrors;

    GetParam().act(f, planner);
    f.host.advance(1000);

    EXPECT_GT(sqlErrors.seen(), 0);
    EXPECT_EQ(testing::userStateOf(f.db()), before);
    for (const char* shown : {"SÜSSER AUFLAUF", "LINSENSUPPE", "NUDELSALAT", "3 Rezepte"}) {
        EXPECT_TRUE(f.onPage(shown)) << shown;
    }
    // Row 5 is the one the "strike" case taps; its strike must not remain when it was not stored.
    EXPECT_FALSE(planner.strikeOf(5)->isVisible);
    testing::expectOneUnstoredChangeAlertClosedByOk(f.host);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, PlannerWriteFailure,
    ::testing::Values(
        FailedPlannerWrite{"strike",
                           [](PlannerSceneFixture& f, P1_planer& p) { f.host.tapAt(testing::centreOf(*p.rowView(5))); }},
        FailedPlannerWrite{"groupRemoved", [](PlannerSceneFixture& f, P1_planer& p) { f.tapCloseOf(p, 0); }},
        FailedPlannerWrite{"nurMarkierte",
                           [](PlannerSceneFixture& f, P1_planer& p) {
                               // An ASSERT in these lambdas ends only the lambda; the test body
                               // goes on.
                               f.scrollToEnd(p);
                               ASSERT_TRUE(f.host.tapText("nur markierte"));
                           }},
        FailedPlannerWrite{"alle",
                           [](PlannerSceneFixture& f, P1_planer& p) {
                               f.scrollToEnd(p);
                               ASSERT_TRUE(f.host.tapText("alle"));
                               // Answers the question that "alle" asks, so that the alert checked
                               // at the end is the one about the failed write.
                               ASSERT_TRUE(f.host.pressAlert(2));
                           }}),
    [](const ::testing::TestParamInfo<FailedPlannerWrite>& info) { return std::string(info.param.name); });

} // namespace
} // namespace olv
