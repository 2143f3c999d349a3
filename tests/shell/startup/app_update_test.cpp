// The update as the started app runs it: the timer of start-up and overlay entry 5
// start it, the real alerts ask and report, and the app ends on the search scene
// with the downloaded database live.
#include "dbbuild/database_sources.h"
#include "shell/support/started_app_fixture.h"
#include "shell/update/update_test_server.h"

#include <gtest/gtest.h>

#include <string>

namespace olv {
namespace {

using testing::contentOf;

struct AppUpdate : ::testing::Test {
    testing::UpdateTestServer server;
    testing::StartedAppFixture f;

    void SetUp() override
    {
        f.start(AppSettings{.updateUrl = server.url()});
        f.host.advance(8000); // past the title's hand-over
        ASSERT_EQ(f.onScreen(), "R1_suche");
    }

    std::string alertMessage()
    {
        const AlertRequest* open = f.host.platform().alerts()->current();
        return open ? open->message : std::string();
    }

    int recipesInLiveDatabase()
    {
        return static_cast<int>(f.app().olvDataBase().count("SELECT COUNT(uid) FROM olvapp_recipe"));
    }
};

TEST_F(AppUpdate, TheTimerStartsTheCheckAndASuccessLeadsBackToTheSearchWithTheNewDatabase)
{
    const int before = f.state().amountAvailRecipe;
    server.setStatus({200, std::to_string(before + 5) + "\n"});
    server.setDatabase({200, contentOf(newerDatabaseFile())});
    EXPECT_TRUE(f.app().olvDataBase().execute("UPDATE olvapp_recipe SET favorite = '1' WHERE uid = 5"));

    f.host.advance(5100); // 13,000 ms after the navigation was loaded
    EXPECT_EQ(server.statusRequests(), 1);
    EXPECT_EQ(alertMessage(), "Es sind weitere Rezepte verfügbar. Aktualisieren?");
    ASSERT_TRUE(f.host.pressAlert(2));
    f.host.advance(100);
    EXPECT_EQ(server.databaseRequests(), 1);
    const AlertRequest* result = f.host.platform().alerts()->current();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->title, "Aktualisierung erfolgreich");

    ASSERT_TRUE(f.host.pressAlert(1));
    f.host.advance(500);
    EXPECT_EQ(f.onScreen(), "R1_suche");
    EXPECT_EQ(f.state().amountAvailRecipe, recipesInLiveDatabase());
    EXPECT_GT(f.state().amountAvailRecipe, before);
    EXPECT_EQ(f.app().olvDataBase().count("SELECT COUNT(uid) FROM olvapp_recipe WHERE favorite = 1 AND uid = 5"), 1);
    EXPECT_FALSE(f.state().updateRun.updateIsRunning);
}

TEST_F(AppUpdate, EntryFiveStartsARunAndTheTimerThenStaysQuiet)
{
    server.setStatus({200, std::to_string(f.state().amountAvailRecipe) + "\n"});
    f.host.tapAt({f.host.platform().contentArea().width - 20.0f, f.app().design().StatusBarHeight + 20.0f});
    f.host.advance(300);
    ASSERT_TRUE(f.state().navOverlayIsVisible);
    ASSERT_TRUE(f.host.tapText("Aktualisierung"));
    f.host.advance(1200);
    EXPECT_EQ(server.statusRequests(), 1);
    EXPECT_EQ(alertMessage(), "Die Rezepte in der App sind auf dem neuesten Stand.");
    ASSERT_TRUE(f.host.pressAlert(1));
    f.host.advance(6000); // the automatic check comes due and is skipped
    EXPECT_EQ(server.statusRequests(), 1);
    EXPECT_FALSE(f.state().updateRun.updateIsRunning);
    EXPECT_TRUE(f.host.findText("Rezepte auf dem neuesten Stand").has_value());
}

} // namespace
} // namespace olv
