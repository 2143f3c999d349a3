/*
 * Runs the recipe update from the first status request to the return to the search scene, against
 * a test server and a headless host whose time the tests move by hand. The fixture joins one
 * RecipeDatabaseUpdate to a live database, the navigation state, three logging scenes and a fake
 * menu entry. A test sets the server's two answers, starts a run, advances the host past the delay
 * and presses through the offer to the outcome. It then reads the alerts, the entry's subtitle,
 * the run flags, the scene log and the files. Runs within one test share state, so each must end
 * before the next can start.
 */
#include "support/expect_sql_errors.h"
#include "dbbuild/database_sources.h"
#include "dbgen/synthetic_database.h"
#include "platform/scenes/scene_manager.h"
#include "shell/database/recipe_database_start.h"
#include "shell/database/recipe_rows.h"
#include "shell/startup/update_app_link.h"
#include "shell/update/recipe_database_update.h"
#include "shell/update/update_files.h"
#include "shell/update/update_fixture.h"
#include "shell/update/update_test_server.h"
#include "support/database_fixture.h"
#include "support/headless_fixture.h"

#include <gtest/gtest.h>

#include <variant>

namespace olv {
namespace {

namespace fs = std::filesystem;
using File = testing::UpdateTestServer::File;

using testing::contentOf;

// Entry 5 of the overlay menu as the update drives it.
struct FakeUpdateEntry final : UpdateOverlayEntry {
    std::string subtitle{updateStatusTexts(UpdateStatus::startAppBeforeUpdate)};
    bool iconPlaying = false;
    // Counts rather than flags, so that a test can tell one call from two.
    int fadeOuts = 0;
    int refreshes = 0;
    int hides = 0;

    void setUpdateSubtitle(const std::string& text) override { subtitle = text; }
    void playUpdateIcon() override { iconPlaying = true; }
    void stopUpdateIcon() override { iconPlaying = false; }
    void fadeUpdateEntryOut() override { ++fadeOuts; }
    void refreshNavOverlayCounts() override { ++refreshes; }
    void hideNavOverlay() override { ++hides; }
};

// A scene that notes each entry, and whether the update had just loaded then; the
// search scene clears the flag as it reads it.
class NotingScene final : public Scene {
public:
    NotingScene(const std::string& name, NavigationState& state, std::vector<std::string>& log)
        : Scene(name), state_(state), log_(log)
    {
    }
    void onWillEnter() override
    {
        // The flag is read before the search scene clears it below, so the first entry after an
        // update is logged as "R1_suche after the update" and a later one as plain "R1_suche".
        log_.push_back(name() + (state_.updateJustLoaded ? " after the update" : ""));
        if (name() == "R1_suche") {
            state_.updateJustLoaded = false;
        }
    }

private:
    // Both refer to members of the fixture, so the entries of all three scenes land in one log in
    // the order they happen.
    NavigationState& state_;
    std::vector<std::string>& log_;
};

// Alerts that a test can close without a press, dropping the callback uncalled.
struct DroppingAlerts final : Alerts {
    // Holds at most one request. Resetting it from a test destroys the callback along with the
    // request; a show while one is open replaces it in the same way.
    std::optional<AlertRequest> open;
    void show(AlertRequest request) override { open = std::move(request); }
    bool isOpen() const override { return open.has_value(); }
    const AlertRequest* current() const override { return open ? &*open : nullptr; }
    bool press(int button) override
    {
        if (!open) {
            return false;
        }
        // The request is moved out and the slot cleared before the callback runs, because the
        // callback may show the next alert. Clearing afterwards would wipe that one.
        AlertRequest answered = std::move(*open);
        open.reset();
        answered.onComplete(button);
        return true;
    }
};

// The order of the members matters: scenes takes the loop of host and the sceneLayer built before
// it, and update comes after everything it refers to, so it is destroyed first.
struct UpdateRunTest : ::testing::Test {
    testing::UpdateTestServer server;
    HeadlessHost host{test::headlessConfig()};
    Database olvDataBase;
    NavigationState state{320.0f};
    GroupPtr sceneLayer = std::make_shared<Group>();
    SceneManager scenes{host.platform().loop(), *sceneLayer, 320.0f};
    FakeUpdateEntry entry;
    std::vector<std::string> entered;
    std::unique_ptr<RecipeDatabaseUpdate> update;
    // The recipes of the built files: the newer one adds five and removes one.
    const std::int64_t shippedRecipes = testing::recipeCountOf(testing::shippedDatabaseFile());
    // Counted from the files, so the expected texts follow them. Five recipes added and one
    // removed raise the total by four, while the success message still speaks of five new ones.
    const std::int64_t newerRecipes = testing::recipeCountOf(newerDatabaseFile());

    void SetUp() override
    {
        startDatabase();
        for (const char* name : {"R1_suche", "R2_rezepteliste", "P1_planer"}) {
            scenes.registerScene(name, [this](const std::string& n) {
                return std::make_unique<NotingScene>(n, state, entered);
            });
        }
        // The search scene is on screen before each test. Advancing by 0 lets the switch finish,
        // and the log is emptied after that so this entry does not count.
        scenes.switchToScene("R1_suche", SceneTransition::none, 0);
        host.advance(0);
        entered.clear();
        update = makeUpdate(server.url());
        // The count is above that of the live file, so a test that changes nothing here gets the
        // offer. The trailing newline is part of the answer.
        server.setStatus({200, std::to_string(newerRecipes) + "\n"});
        server.setDatabase({200, contentOf(newerDatabaseFile())});
    }

    // Every instance made here shares state.updateRun, the entry and the live database, so a
    // second one sees the run flags the first left behind. Without alerts of its own it uses those
    // of the host.
    std::unique_ptr<RecipeDatabaseUpdate> makeUpdate(std::string url, bool simulator = false,
                                                     Alerts* alerts = nullptr)
    {
        Platform& p = host.platform();
        return std::make_unique<RecipeDatabaseUpdate>(
            UpdateServices{p.loop(), p.files(), p.http(), alerts ? *alerts : *p.alerts(), p.activityIndicator()},
            state.updateRun, navigationUpdateLink(state, scenes), olvDataBase, entry, std::move(url), simulator);
    }

    // Opens the live database again after a test has replaced its file. The result is moved into
    // the same olvDataBase object, so the reference held by update stays good. The recipe count in
    // state is refreshed with it.
    void startDatabase()
    {
        olvDataBase.close();
        auto start = prepareRecipeDatabase(host.platform().files());
        auto* ready = std::get_if<ReadyRecipeDatabase>(&start);
        ASSERT_NE(ready, nullptr);
        olvDataBase = std::move(ready->olvDataBase);
        state.amountAvailRecipe = static_cast<int>(ready->amountAvailRecipe);
    }

    fs::path documentsFile(std::string_view name)
    {
        return *host.platform().files().pathFor(name, Folder::documents);
    }

    // The user releases entry 5; the status check ends after the delay.
    void startByUser()
    {
        update->startUpdateByUser();
        // The status request goes out exactly 1000 ms after the start; at 999 ms there is none
        // yet.
        host.advance(1000);
    }

    std::string alertMessage()
    {
        // With no alert open the result is an empty string, so a comparison with an expected text
        // fails with a readable message instead of following a null pointer.
        const AlertRequest* open = host.platform().alerts()->current();
        return open ? open->message : "";
    }
    std::string alertTitle()
    {
        const AlertRequest* open = host.platform().alerts()->current();
        return open ? open->title : "";
    }
    std::vector<std::string> alertButtons()
    {
        const AlertRequest* open = host.platform().alerts()->current();
        return open ? open->buttons : std::vector<std::string>{};
    }
    void press(int button)
    {
        // Buttons count from 1 in the order of alertButtons: with "Abbrechen" and "OK", 1 declines
        // and 2 accepts. The advance by 0 then runs what the answer has queued, so the next alert
        // is open on return.
        ASSERT_TRUE(host.pressAlert(button)) << "no alert with button " << button;
        host.advance(0);
    }

    // A user-started run through the offer to the outcome alert.
    void updateByUser()
    {
        startByUser();
        // A failed assertion leaves only this helper and the test goes on, so callers check the
        // outcome alert themselves. On return that alert is open and still unanswered.
        ASSERT_EQ(alertMessage(), "Es sind weitere Rezepte verfügbar. Aktualisieren?");
        press(2);
    }
};

TEST_F(UpdateRunTest, AUserRunDownloadsMergesAndLeadsBackToTheSearch)
{
    testing::putTypicalUserState(olvDataBase);
    EXPECT_TRUE(putRecipeOnPlanner(olvDataBase, 13)); // the server's file no longer has it
    scenes.switchToScene("R2_rezepteliste", SceneTransition::none, 0);
    host.advance(0);
    entered.clear();
    // A chosen button and a result count of 3 give the reset after the update something to undo.
    state.searchButtonParams[0] = {SlotState::chosen, 81, "Eier"};
    state.searchRecipeAmount = 3;

    update->startUpdateByUser();
    EXPECT_TRUE(state.updateRun.updateIsRunning);
    EXPECT_TRUE(state.updateRun.updateHasBeenStartedByUser);
    EXPECT_TRUE(entry.iconPlaying);
    EXPECT_EQ(entry.subtitle, "Frage den Status ab ...");
    // 999 ms and then 1 ms pin the delay to its exact end.
    host.advance(999);
    EXPECT_EQ(server.statusRequests(), 0);
    host.advance(1);
    EXPECT_EQ(server.statusRequests(), 1);
    EXPECT_EQ(alertTitle(), "Aktualisierung");
    EXPECT_EQ(alertMessage(), "Es sind weitere Rezepte verfügbar. Aktualisieren?");
    EXPECT_EQ(alertButtons(), (std::vector<std::string>{"Abbrechen", "OK"}));

    // Download, merge and outcome all happen within this press, which is why the activity
    // indicator is already off again at the next check.
    press(2);
    EXPECT_EQ(server.databaseRequests(), 1);
    EXPECT_FALSE(host.platform().activityIndicator().isOn());
    EXPECT_EQ(alertTitle(), "Aktualisierung erfolgreich");
    EXPECT_EQ(alertMessage(),
              "Es sind nun " + std::to_string(newerRecipes) + " Rezepte vorhanden, 5 davon neu. Guten Appetit!");
    // The subtitle still shows the running update while the success alert is open; it changes only
    // when the alert is answered.
    EXPECT_EQ(entry.subtitle, "Starte die Aktualisierung ...");
    EXPECT_EQ(state.amountAvailRecipe, newerRecipes);
    EXPECT_EQ(state.freshRecipeListAmount, 5);
    EXPECT_EQ(state.freshRecipeList.items(), (std::vector<std::int64_t>{72, 73, 70, 71, 69}));
    // The run counts as running until the user answers the success alert, which keeps another
    // start out.
    EXPECT_TRUE(state.updateRun.updateIsRunning);
    // Three recipes were put on the planner: 14 and 17 by the typical state and 13 above. The new
    // file lacks 13, so 2 remain.
    EXPECT_EQ(olvDataBase.count("SELECT COUNT(*) FROM olvapp_recipe WHERE onplanner = 1"), 2);

    press(1);
    EXPECT_EQ(entry.subtitle, "Rezepte auf dem neuesten Stand");
    EXPECT_EQ(state.searchRecipeAmount, newerRecipes);
    EXPECT_EQ(state.searchButtonParams, initialSearchButtonParams());
    EXPECT_EQ(entry.refreshes, 1);
    EXPECT_EQ(entry.hides, 1);
    // The run is over as soon as the alert is pressed, before the scene transition has had its
    // time.
    EXPECT_FALSE(state.updateRun.updateIsRunning);
    EXPECT_FALSE(entry.iconPlaying);
    EXPECT_EQ(entry.fadeOuts, 1);
    EXPECT_TRUE(state.NavTitleForward);
    EXPECT_FALSE(state.NavTitleHorizAnimation);
    host.advance(state.SceneTransitionTime);
    EXPECT_EQ(scenes.activeSceneName(), "R1_suche");
    // A single entry shows that the search was entered once, with the flag set.
    EXPECT_EQ(entered, std::vector<std::string>{"R1_suche after the update"});
    // Neither the replaced file nor the download may stay behind after a success.
    EXPECT_FALSE(fs::exists(documentsFile("olvapp-database-old.sqlite")));
    EXPECT_FALSE(fs::exists(documentsFile("olvapp-database-update.sqlite")));
}

// The cases run on one database, one after the other, and each leaves more recipes in it. The end
// of the loop therefore prepares a server that is ahead again.
TEST_F(UpdateRunTest, SuccessOnAndOffTheSearchScene)
{
    struct Case {
        const char* onScreen;
        bool unloadSearch;
        std::vector<std::string> entered;
    };
    const Case cases[] = {
        {"R1_suche", false, {"R1_suche after the update"}},       // re-entered
        {"R2_rezepteliste", false, {"R1_suche after the update"}}, // still loaded
        {"P1_planer", true, {"R1_suche"}},                          // loaded afresh
    };
    std::string nextStatus = "72";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.onScreen);
        if (scenes.activeSceneName() != c.onScreen) {
            scenes.switchToScene(c.onScreen, SceneTransition::none, 0);
            host.advance(0);
        }
        // An unloaded search scene is built anew after the update, so its entry is logged without
        // the flag, unlike that of a scene that was still loaded.
        if (c.unloadSearch) {
            scenes.unloadScene("R1_suche");
            host.advance(0);
        }
        entered.clear();
        updateByUser();
        ASSERT_EQ(alertTitle(), "Aktualisierung erfolgreich");
        press(1);
        host.advance(state.SceneTransitionTime);
        EXPECT_EQ(scenes.activeSceneName(), "R1_suche");
        EXPECT_EQ(entered, c.entered);
        EXPECT_FALSE(state.updateJustLoaded);
        // The next case needs a server with more recipes again.
        const int more = state.amountAvailRecipe + 1;
        // With N recipes live, the status becomes N + 1 and the added recipe gets uid N + 501. As
        // N grows with each case, so does the uid, and no case adds one that an earlier case used.
        server.setStatus({200, std::to_string(more) + "\n"});
        const fs::path bigger = documentsFile("bigger.sqlite");
        fs::copy_file(documentsFile(recipeDatabaseName), bigger, fs::copy_options::overwrite_existing);
        // The temporary connection is gone at the end of this statement, before contentOf reads
        // the file for the server.
        EXPECT_TRUE(Database::open(bigger)->execute("INSERT INTO olvapp_recipe (uid, title, category) VALUES (?, 'Neu', 3)",
                                        {more + 500}));
        server.setDatabase({200, contentOf(bigger)});
    }
}

TEST_F(UpdateRunTest, TheStatusLineIsANumberOrNothing)
{
    struct Case {
        std::string status;
        bool offered;
    };
    const std::string more = std::to_string(newerRecipes);
    // Only the first line counts, and blanks and a carriage return around the number do no harm.
    // Words after the number, an empty answer or an empty first line make it no number, even if a
    // number follows on the next line.
    const Case cases[] = {
        {more, true},            {"  " + more + "\r\n", true}, {more + "\nweitere Zeilen\n", true},
        {more + " Rezepte\n", false}, {"", false},                {"\n" + more + "\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        server.setStatus({200, c.status});
        startByUser();
        if (c.offered) {
            EXPECT_EQ(alertMessage(), "Es sind weitere Rezepte verfügbar. Aktualisieren?");
            // Declining ends the run without a download, so the next case starts from the same
            // recipe count.
            press(1);
            EXPECT_EQ(entry.subtitle, "Aktualisierung verschoben");
        } else {
            // The server answered: a failed update, not a missing connection.
            EXPECT_EQ(alertTitle(), "Aktualisierung nicht erfolgreich");
            // After a failed update the subtitle falls back to the number of recipes the app
            // already has.
            EXPECT_EQ(entry.subtitle, std::to_string(shippedRecipes) + " Rezepte vorhanden.");
            press(1);
        }
        EXPECT_FALSE(state.updateRun.updateIsRunning);
        EXPECT_FALSE(entry.iconPlaying);
    }
    EXPECT_EQ(server.databaseRequests(), 0);
}

TEST_F(UpdateRunTest, UpToDateInBothKindsOfRun)
{
    server.setStatus({200, std::to_string(state.amountAvailRecipe) + "\r\n"});
    // The automatic run only says so.
    update->armAutoUpdateCheck();
    // The armed check waits 13000 ms: nothing is sent at 12999, and the request goes out with the
    // next millisecond.
    host.advance(12999);
    EXPECT_EQ(server.statusRequests(), 0);
    host.advance(1);
    EXPECT_EQ(server.statusRequests(), 1);
    EXPECT_EQ(entry.subtitle, "Rezepte auf dem neuesten Stand");
    EXPECT_FALSE(host.platform().alerts()->isOpen());
    EXPECT_FALSE(state.updateRun.updateIsRunning);
    EXPECT_FALSE(entry.iconPlaying);

    // The user's run also shows the alert.
    entry.subtitle.clear();
    startByUser();
    EXPECT_EQ(entry.subtitle, "Rezepte auf dem neuesten Stand");
    EXPECT_EQ(alertMessage(), "Die Rezepte in der App sind auf dem neuesten Stand.");
    // This alert only informs. The run has already ended while it is open, unlike with the success
    // alert, and pressing it changes nothing more.
    EXPECT_FALSE(state.updateRun.updateIsRunning);
    press(1);
    EXPECT_FALSE(state.updateRun.updateIsRunning);
    EXPECT_EQ(server.databaseRequests(), 0);
}

TEST_F(UpdateRunTest, TheAutomaticStartHappensOnceAndNeverAfterAUserStart)
{
    server.setStatus({200, "1\n"});
    update->armAutoUpdateCheck();
    host.advance(5000);
    startByUser();
    press(1);
    // The check armed at 0 was due at 13000 ms. The user's run takes the time from 5000 to 6000,
    // and this advance leads to 26000, well past the due time, yet the count of requests stays at
    // 1.
    host.advance(20000);
    EXPECT_EQ(server.statusRequests(), 1);

    // In the simulator it never starts by itself.
    auto simulated = makeUpdate(server.url(), true);
    // The first instance goes, so a request from here on could come only from the simulated one.
    update.reset();
    simulated->armAutoUpdateCheck();
    // With the mark of the user's run cleared, only the simulator setting is left to hold the
    // check back.
    state.updateRun.updateHasBeenStartedByUser = false;
    host.advance(20000);
    EXPECT_EQ(server.statusRequests(), 1);
}

TEST_F(UpdateRunTest, ASecondStartWhileARunIsUnderWayDoesNothing)
{
    update->startUpdateByUser();
    host.advance(500);
    // A start at 500 ms neither adds a second run nor restarts the delay: the one request still
    // comes 1000 ms after the first start.
    update->startUpdateByUser();
    update->autoUpdateCheck();
    host.advance(500);
    EXPECT_EQ(server.statusRequests(), 1);
    // The offer is open now, and a run waiting for its answer is still under way.
    update->startUpdateByUser();
    host.advance(2000);
    EXPECT_EQ(server.statusRequests(), 1);
    EXPECT_EQ(alertMessage(), "Es sind weitere Rezepte verfügbar. Aktualisieren?");
}

TEST_F(UpdateRunTest, AFailedStatusDownload)
{
    struct Case {
        const char* what;
        bool noServer;
        int status;
        bool failed; // only a network error, 404 and 505 fail a download
    };
    const Case cases[] = {
        {"no server set", true, 200, true},
        {"404", false, 404, true},
        {"505", false, 505, true},
        {"500 with an error page", false, 500, false},
        {"403", false, 403, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto run = makeUpdate(c.noServer ? "" : server.url());
        // The body is no number, so where the download itself does not fail, as with 500 and 403,
        // the run fails on the content instead.
        server.setStatus({c.status, "<html><body>Fehler</body></html>"});
        // The run flags live in state and outlast each instance, so they are reset for a case to
        // begin as an automatic run.
        state.updateRun.updateHasBeenStartedByUser = false;
        state.updateRun.updateIsRunning = false;

        // Content that is no number came from a server that answered: the update
        // failed, the connection did not.
        const std::string subtitle =
            c.failed ? "Keine Verbindung zum Server" : std::to_string(shippedRecipes) + " Rezepte vorhanden.";

        // Automatic: no alert.
        run->autoUpdateCheck();
        host.advance(0);
        EXPECT_FALSE(host.platform().alerts()->isOpen());
        EXPECT_EQ(entry.subtitle, subtitle);
        EXPECT_FALSE(state.updateRun.updateIsRunning);
        EXPECT_FALSE(entry.iconPlaying);

        // By the user: the alert of a failed download, or of a failed update.
        run->startUpdateByUser();
        host.advance(1000);
        EXPECT_EQ(entry.subtitle, subtitle);
        // A failure alert keeps the run open until it is answered, whereas the automatic run above
        // ended at once.
        EXPECT_TRUE(state.updateRun.updateIsRunning);
        if (c.failed) {
            EXPECT_EQ(alertMessage(), "Keine Netzverbindung verfügbar. Versuche es später noch einmal.");
            EXPECT_EQ(alertButtons(), std::vector<std::string>{"OK"});
        } else {
            EXPECT_EQ(alertTitle(), "Aktualisierung nicht erfolgreich");
        }
        // Button 1 ends the run in both cases: it is the only button of the connection alert and
        // "Abbrechen" on that of the failed update.
        press(1);
        EXPECT_FALSE(state.updateRun.updateIsRunning);
        EXPECT_FALSE(entry.iconPlaying);
    }
}

TEST_F(UpdateRunTest, AFailedDatabaseDownloadCanBeTriedAgain)
{
    server.setDatabase({404, "nicht da"});
    updateByUser();
    EXPECT_FALSE(host.platform().activityIndicator().isOn());
    EXPECT_EQ(entry.subtitle, "Keine Verbindung zum Server");
    EXPECT_EQ(alertMessage(), "Fehler beim Herunterladen der Datenbank. Versuche es noch einmal.");
    EXPECT_EQ(alertButtons(), (std::vector<std::string>{"Abbrechen", "Nochmal versuchen"}));

    // The server is put right before the retry is pressed, since the press carries the run on at
    // once.
    server.setDatabase({200, contentOf(newerDatabaseFile())});
    press(2); // the run starts again at the status check, still running
    EXPECT_TRUE(state.updateRun.updateIsRunning);
    EXPECT_TRUE(entry.iconPlaying);
    // The second status request comes within the press, so a retry does not wait the 1000 ms of a
    // fresh start.
    EXPECT_EQ(server.statusRequests(), 2);
    EXPECT_EQ(alertMessage(), "Es sind weitere Rezepte verfügbar. Aktualisieren?");
    press(2);
    EXPECT_EQ(alertTitle(), "Aktualisierung erfolgreich");

    // In an automatic run the user accepted the offer too, and hears of the failure
    // as in a run of their own; what arrived of the file is gone.
    press(1);
    // The live file now holds newerRecipes, so the server has to report one more for another
    // offer.
    server.setStatus({200, std::to_string(newerRecipes + 1) + "\n"});
    server.setDatabase({505, "ein Teil"});
    // The last run was the user's; clearing the mark makes the next one count as automatic.
    state.updateRun.updateHasBeenStartedByUser = false;
    update->autoUpdateCheck();
    host.advance(0);
    press(2);
    EXPECT_EQ(alertMessage(), "Fehler beim Herunterladen der Datenbank. Versuche es noch einmal.");
    EXPECT_TRUE(state.updateRun.updateIsRunning);
    EXPECT_FALSE(host.platform().activityIndicator().isOn());
    EXPECT_FALSE(fs::exists(documentsFile(databaseUpdateFileName)));
    press(1);
    EXPECT_FALSE(state.updateRun.updateIsRunning);
    EXPECT_FALSE(entry.iconPlaying);
}

// Each case must be turned down and leave the live file, the counts and the user's state as they
// were. The cases share one database, so a change made by one would also show in those after it.
TEST_F(UpdateRunTest, ADownloadThatMayNotGoLiveChangesNothing)
{
    const testing::ExpectSqlErrors sqlErrors; // it provokes failing statements
    testing::putTypicalUserState(olvDataBase);
    const std::string stateBefore = testing::userStateOf(olvDataBase);
    const std::string newer = contentOf(newerDatabaseFile());
    const fs::path withTrigger = host.platform().files().pathFor("trigger.sqlite", Folder::documents).value();
    fs::copy_file(newerDatabaseFile(), withTrigger);
    // The file is otherwise a good newer database, so only the trigger can be the reason to refuse
    // it. If it went live, any update of a recipe, such as setting a favourite, would delete all
    // ingredient lines.
    EXPECT_TRUE(Database::open(withTrigger)->execute("CREATE TRIGGER t AFTER UPDATE ON olvapp_recipe BEGIN "
                                         "DELETE FROM olvapp_ingrediententry; END"));
    struct Case {
        const char* what;
        File database;
    };
    // The 500 page arrives as content, because only 404 and 505 fail a download. The truncated
    // file still begins like a real database, and the last one is sound but has no more recipes
    // than the app, although the status promised more.
    const Case cases[] = {
        {"a 500 error page", {500, "<html><body>Internal Server Error</body></html>"}},
        {"an HTML page", {200, "<!DOCTYPE html><html></html>"}},
        {"a truncated file", {200, newer.substr(0, newer.size() / 2)}},
        {"a trigger", {200, contentOf(withTrigger)}},
        {"the same number of recipes", {200, contentOf(testing::shippedDatabaseFile())}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.setDatabase(c.database);
        updateByUser();
        EXPECT_EQ(alertTitle(), "Aktualisierung nicht erfolgreich");
        EXPECT_EQ(alertMessage(), "Die Aktualisierung war leider nicht erfolgreich. Versuche es noch einmal.");
        EXPECT_EQ(alertButtons(), (std::vector<std::string>{"Abbrechen", "Nochmal versuchen"}));
        EXPECT_EQ(entry.subtitle, std::to_string(shippedRecipes) + " Rezepte vorhanden.");
        EXPECT_EQ(state.amountAvailRecipe, shippedRecipes);
        EXPECT_EQ(state.freshRecipeListAmount, 0);
        EXPECT_EQ(testing::userStateOf(olvDataBase), stateBefore);
        // Asks the open database itself, since the count in state could be right while the file
        // had changed.
        EXPECT_EQ(olvDataBase.count("SELECT COUNT(uid) FROM olvapp_recipe"), shippedRecipes);
        press(1);
        EXPECT_FALSE(state.updateRun.updateIsRunning);
    }
    // "Nochmal versuchen" starts again at the status check, which still offers the update.
    updateByUser();
    // The server still holds the last case's file, so this run fails as well and its alert offers
    // the retry.
    press(2);
    EXPECT_EQ(alertMessage(), "Es sind weitere Rezepte verfügbar. Aktualisieren?");
    server.setDatabase({200, newer});
    press(2);
    EXPECT_EQ(alertTitle(), "Aktualisierung erfolgreich");
    // The same text as before the update shows that favourites, planner and own entries were
    // carried over into the new file.
    EXPECT_EQ(testing::userStateOf(olvDataBase), stateBefore);
}

TEST_F(UpdateRunTest, TheNewRecipesOfTheSuccessMessage)
{
    // Live: uids 1 to 100; the server: 1 to 100 and 120 to 129.
    const fs::path synthetic = documentsFile("synthetic.sqlite");
    ASSERT_TRUE(generateSyntheticDatabase(synthetic, {.recipes = 100, .lines = 300, .stepsPerRecipe = 1}).ok);
    // The live file is closed before it is overwritten and opened again afterwards, so that no
    // connection is left on the replaced content.
    olvDataBase.close();
    fs::copy_file(synthetic, documentsFile(recipeDatabaseName), fs::copy_options::overwrite_existing);
    startDatabase();
    ASSERT_EQ(state.amountAvailRecipe, 100);
    // The rows are added after the copy, so only the server's file has them. The recursion starts
    // at 120 and adds 1 while i is below 129, which gives ten rows. The gap from 101 to 119
    // matters: going by the highest uid would give 29 new recipes instead of 10.
    testing::runFixtureScript(*Database::open(synthetic), R"(
        WITH RECURSIVE n(i) AS (SELECT 120 UNION ALL SELECT i + 1 FROM n WHERE i < 129)
        INSERT INTO olvapp_recipe (uid, title, category, persons, portionen) SELECT i, 'Neu ' || i, 3, 2, 2 FROM n;)");
    server.setStatus({200, "110\n"});
    server.setDatabase({200, contentOf(synthetic)});
    updateByUser();
    EXPECT_EQ(alertMessage(), "Es sind nun 110 Rezepte vorhanden, 10 davon neu. Guten Appetit!");
    std::vector<std::int64_t> fresh = state.freshRecipeList.items();
    // Sorted because this test is about which recipes are new and not about their order.
    std::sort(fresh.begin(), fresh.end());
    EXPECT_EQ(fresh, (std::vector<std::int64_t>{120, 121, 122, 123, 124, 125, 126, 127, 128, 129}));
}

TEST_F(UpdateRunTest, AnAlertClosedWithoutAPressEndsTheRun)
{
    DroppingAlerts alerts;
    update = makeUpdate(server.url(), false, &alerts);
    // The offer, closed.
    update->startUpdateByUser();
    host.advance(1000);
    ASSERT_TRUE(alerts.isOpen());
    // Destroys the callback without calling it. The run has to notice this and end as if the offer
    // had been declined, or the flag would block every later start.
    alerts.open.reset();
    host.advance(0);
    EXPECT_FALSE(state.updateRun.updateIsRunning);
    EXPECT_EQ(entry.subtitle, "Aktualisierung verschoben");

    // The retry alert after a failed download, closed.
    server.setDatabase({404, ""});
    update->startUpdateByUser();
    host.advance(1000);
    ASSERT_TRUE(alerts.press(2));
    host.advance(0);
    ASSERT_TRUE(alerts.isOpen());
    EXPECT_EQ(alerts.open->message, "Fehler beim Herunterladen der Datenbank. Versuche es noch einmal.");
    alerts.open.reset();
    host.advance(0);
    EXPECT_FALSE(state.updateRun.updateIsRunning);

    // A run that has ended may start again.
    update->startUpdateByUser();
    host.advance(1000);
    EXPECT_TRUE(alerts.isOpen());
    // One status request for each of the three starts; closing an alert does not cause another.
    EXPECT_EQ(server.statusRequests(), 3);
}

// SQLite finds a journal by the name of its database, so one left by an earlier download could be
// applied to the new file of the same name. It has to go together with the old download.
TEST_F(UpdateRunTest, AJournalOfAnEarlierDownloadGoesWithIt)
{
    testing::writeFile(documentsFile("olvapp-database-update.sqlite"), "half of an older download");
    testing::writeFile(documentsFile("olvapp-database-update.sqlite-journal"), "its journal");
    updateByUser();
    EXPECT_EQ(alertTitle(), "Aktualisierung erfolgreich");
    EXPECT_FALSE(fs::exists(documentsFile("olvapp-database-update.sqlite-journal")));
}

} // namespace
} // namespace olv
