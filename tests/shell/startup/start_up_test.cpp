/*
 * Runs whole starts of the app on the headless host and checks what each one leaves behind: the
 * documents copy of the database, the counts in the navigation state, the layers on the stage and
 * the single automatic update check. Where the database cannot be had, started->app() is null and
 * the app quits, either at once or on the button of an alert. Tests that need an earlier state put
 * their files into the documents folder before start(), because start-up looks for them there.
 * Timed behaviour is reached by advancing the host's clock.
 */
#include "platform/testing/temp_dir.h"
#include "shell/chrome/navigation_bar.h"
#include "shell/database/recipe_database_start.h"
#include "shell/database/recipe_rows.h"
#include "shell/support/started_app_fixture.h"
#include "shell/update/update_files.h"
#include "shell/update/update_test_server.h"
#include "support/database_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace olv {
namespace {

namespace fs = std::filesystem;
using testing::StartedAppFixture;

// Counted from the shipped file and not written down as a number, so the tests keep holding when
// recipes are added.
std::int64_t shippedRecipeCount()
{
    return Database::open(testing::shippedDatabaseFile())->count("SELECT COUNT(uid) FROM olvapp_recipe");
}

// Only builds the path, so it can be used before start() to check that the file is absent or to
// put one there.
fs::path documentsCopy(StartedAppFixture& f)
{
    return f.host.platform().config().documentsDir / std::string(recipeDatabaseName);
}

TEST(StartUp, FirstLaunchCopiesOpensMigratesAndCountsIntoTheState)
{
    StartedAppFixture f;
    ASSERT_FALSE(fs::exists(documentsCopy(f)));
    f.start();
    ASSERT_NE(f.started->app(), nullptr);
    EXPECT_TRUE(fs::exists(documentsCopy(f)));
    const Database& db = f.app().olvDataBase();
    ASSERT_TRUE(db.isOpen());
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM pragma_table_info('olvapp_recipe') WHERE name IN ('fresh', 'favorite')"),
              2);
    EXPECT_EQ(f.state().amountAvailRecipe, shippedRecipeCount());
    EXPECT_EQ(f.state().freshRecipeListAmount, 0);
    EXPECT_TRUE(f.state().freshRecipeList.empty());
    EXPECT_EQ(f.onScreen(), "T_titel");
    ASSERT_NE(f.chrome->tabBar(), nullptr);
    EXPECT_EQ(f.chrome->tabBar()->selectedTab(), 1);
    EXPECT_FALSE(f.host.quitRequested());
}

TEST(StartUp, ALaterLaunchKeepsTheUsersStateAndCopiesNothing)
{
    // Declared first and so destroyed last, after both apps that use the folder.
    TempDir documents;
    PlatformConfig config = test::headlessConfig();
    config.documentsDir = documents.path();
    {
        StartedAppFixture first(config);
        first.start();
        EXPECT_TRUE(setRecipeFavorite(first.app().olvDataBase(), 3, true));
        EXPECT_TRUE(putRecipeOnPlanner(first.app().olvDataBase(), 5));
        // The exit closes the database and the block destroys the first app, so the second one can
        // only learn of the changes from the file.
        first.host.sendExit();
    }
    StartedAppFixture later(config);
    later.start();
    ASSERT_NE(later.started->app(), nullptr);
    const Database& db = later.app().olvDataBase();
    // This count and the next one together show that recipe 3 is the one favourite. A new copy of
    // the shipped file would lose it and give 0.
    EXPECT_EQ(db.count("SELECT COUNT(uid) FROM olvapp_recipe WHERE favorite = '1'"), 1);
    EXPECT_EQ(db.count("SELECT COUNT(uid) FROM olvapp_recipe WHERE uid = 3 AND favorite = '1'"), 1);
    EXPECT_GT(db.count("SELECT COUNT(uid) FROM olvapp_ingrediententry WHERE recipe = 5 AND onplanner = 1"), 0);
    EXPECT_EQ(later.state().amountAvailRecipe, shippedRecipeCount());
}

// A documents copy left by an update: fewer recipes, some of them marked fresh.
TEST(StartUp, ALaunchAfterAnUpdateCountsAndListsTheDownloadedDatabase)
{
    // The fixture comes first because it provides the documents folder; start() waits until the
    // prepared file is in place.
    StartedAppFixture f;
    fs::copy_file(testing::shippedDatabaseFile(), documentsCopy(f));
    {
        auto downloaded = Database::open(documentsCopy(f));
        ASSERT_TRUE(downloaded);
        // The column has to exist before the UPDATE below can set it, since the copy comes
        // straight from the shipped file.
        ASSERT_TRUE(downloaded->execute("ALTER TABLE olvapp_recipe ADD COLUMN fresh TEXT NOT NULL DEFAULT '0'"));
        // Leaves the 40 recipes with uids 1 to 40. Recipes 7 and 9 are among them, so the start
        // has to report 40 recipes and 2 fresh ones.
        ASSERT_TRUE(downloaded->execute("DELETE FROM olvapp_recipe WHERE uid > 40"));
        ASSERT_TRUE(downloaded->execute("UPDATE olvapp_recipe SET fresh = '1' WHERE uid IN (7, 9)"));
    }
    f.start();
    ASSERT_NE(f.started->app(), nullptr);
    EXPECT_EQ(f.state().amountAvailRecipe, 40);
    EXPECT_EQ(f.state().freshRecipeListAmount, 2);
    EXPECT_EQ(f.state().freshRecipeList.size(), 2u);
}

// An update cut short between its two renames: the live file waits under the old
// name and comes back before the database is made ready, with the user's state.
TEST(StartUp, AnInterruptedUpdateIsUndoneBeforeTheDatabaseIsMadeReady)
{
    StartedAppFixture f;
    const fs::path old = f.host.platform().config().documentsDir / std::string(databaseOldFileName);
    // Only the old name exists now. A start that did not look for it would copy the shipped file
    // again, and the favourite set below would be missing at the end.
    fs::copy_file(testing::shippedDatabaseFile(), old);
    {
        auto db = Database::open(old);
        ASSERT_TRUE(db);
        // setRecipeFavorite() needs this column, which start-up would otherwise add only later.
        ASSERT_TRUE(db->execute("ALTER TABLE olvapp_recipe ADD COLUMN favorite TEXT NOT NULL DEFAULT '0'"));
        EXPECT_TRUE(setRecipeFavorite(*db, 4, true));
    }
    f.start();
    ASSERT_NE(f.started->app(), nullptr);
    EXPECT_FALSE(fs::exists(old));
    EXPECT_EQ(f.app().olvDataBase().count("SELECT COUNT(uid) FROM olvapp_recipe WHERE uid = 4 AND favorite = '1'"), 1);
}

// The failed start leaves no app and no status-bar strip, only the alert. Quitting waits for its
// button, even after 20 seconds.
TEST(StartUp, AnUnusableDatabaseShowsTheAlertAndQuitsOnItsButton)
{
    StartedAppFixture f;
    f.host.files().fail(FileCall::readAll, std::string(recipeDatabaseName)); // the shipped file reads nothing
    f.start();
    EXPECT_EQ(f.started->app(), nullptr);
    EXPECT_EQ(f.started->statusBarStrip(), nullptr);
    const AlertRequest* alert = f.host.platform().alerts()->current();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title, "Rezepte nicht verfügbar");
    EXPECT_EQ(alert->message, std::string(databaseUnusableAlertMessage));
    EXPECT_EQ(alert->buttons, std::vector<std::string>{"OK"});
    EXPECT_TRUE(f.host.findText("Rezepte nicht verfügbar").has_value());
    EXPECT_FALSE(f.host.quitRequested());

    f.host.advance(20000); // nothing of the app is left to run: no update check, no title scene
    EXPECT_TRUE(f.host.pressAlert(1));
    EXPECT_TRUE(f.host.quitRequested());
}

// Unlike an unusable database, a missing path brings no alert: the quit is requested during
// start() itself.
TEST(StartUp, WithoutADocumentsPathItQuitsAtOnce)
{
    StartedAppFixture f;
    f.host.files().fail(FileCall::pathFor, std::string(recipeDatabaseName));
    f.start();
    EXPECT_EQ(f.started->app(), nullptr);
    EXPECT_TRUE(f.host.quitRequested());
    EXPECT_FALSE(f.host.platform().alerts()->isOpen());
}

// Suspend and resume must leave the database open, because the app goes on using it afterwards.
// After the exit the App object still exists and only its database is closed, which is why it can
// still be asked here.
TEST(StartUp, OnlyTheApplicationExitClosesTheDatabase)
{
    StartedAppFixture f;
    f.start();
    AppEvents& events = f.host.platform().events();
    events.dispatchSystem(SystemEvent::applicationSuspend);
    events.dispatchSystem(SystemEvent::applicationResume);
    EXPECT_TRUE(f.app().olvDataBase().isOpen());
    f.host.sendExit();
    EXPECT_FALSE(f.app().olvDataBase().isOpen());
}

TEST(StartUp, StatusBarStripByPlatform)
{
    struct Case {
        const char* device;
        ColorToken colour;
    };
    // The two iOS devices expect the design's dark orange, the two Android ones black. Size and
    // position follow the same rule on all four: full content width, and the height the device
    // reports for its status bar.
    for (const Case& c : {Case{"iphone", DesignTokens::Orange100dark20}, Case{"ipad", DesignTokens::Orange100dark20},
                          Case{"android-phone", colorToken(0, 0, 0)}, Case{"android-tablet", colorToken(0, 0, 0)}}) {
        SCOPED_TRACE(c.device);
        StartedAppFixture f(c.device);
        f.start();
        const RectPtr& strip = f.started->statusBarStrip();
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->fill, c.colour.color());
        EXPECT_FLOAT_EQ(strip->x, 0.0f);
        EXPECT_FLOAT_EQ(strip->y, 0.0f);
        EXPECT_FLOAT_EQ(strip->width(), f.host.platform().contentArea().width);
        EXPECT_FLOAT_EQ(strip->height(), f.host.platform().device().statusBarHeight);
        EXPECT_EQ(f.host.platform().statusBar().mode(), StatusBarMode::translucent);
    }
}

// White ground < scenes < navigation chrome < status-bar strip, and the strip stays
// above the scenes that come later.
TEST(StartUp, LayersFromTheWhiteGroundToTheStatusBarStrip)
{
    StartedAppFixture f;
    f.start();
    const Group& root = f.host.platform().stage().root();
    const RectPtr& ground = f.started->whiteGround();
    // A group draws its children in order, so index 0 lies behind everything else and a higher
    // index lies further in front.
    EXPECT_EQ(root.indexOf(ground.get()), 0u);
    EXPECT_EQ(ground->fill, white);
    EXPECT_FLOAT_EQ(ground->width(), f.host.platform().contentArea().width);
    EXPECT_FLOAT_EQ(ground->height(), f.host.platform().contentArea().height);

    // Goes past the hand-over at 7500 ms, so that the search scene has been added after the strip
    // was made.
    f.host.advance(8000);
    // The scene's view sits in a layer of its own, and that layer is the child of the root whose
    // place is compared.
    const Group* sceneLayer = f.scene("R1_suche")->view().parent();
    ASSERT_NE(sceneLayer, nullptr);
    const std::size_t scenes = root.indexOf(sceneLayer);
    const std::size_t bar = root.indexOf(f.chrome->barGroup().get());
    const std::size_t backButton = root.indexOf(f.chrome->backButton().get());
    const std::size_t strip = root.indexOf(f.started->statusBarStrip().get());
    EXPECT_LT(0u, scenes);
    EXPECT_LT(scenes, bar);
    // The back button is a separate child of the root and not part of the bar's group, so it needs
    // its own checks. Its order relative to the bar is left open.
    EXPECT_LT(scenes, backButton);
    EXPECT_LT(bar, strip);
    EXPECT_LT(backButton, strip);
    // Being the last child is what keeps the strip in front of all the rest.
    EXPECT_EQ(strip, root.numChildren() - 1);
}

TEST(StartUp, TheAutomaticUpdateCheckComesOnce13000MsAfterTheModulesLoaded)
{
    testing::UpdateTestServer server;
    StartedAppFixture f;
    f.start(AppSettings{.updateUrl = server.url()});
    // Can only be set after start(), which fills in the count. Reporting the same number means
    // there is nothing new to offer.
    server.setStatus({200, std::to_string(f.state().amountAvailRecipe) + "\n"});
    // 12999 + 1 = 13000, so the two steps show that the check comes neither a millisecond early
    // nor late.
    f.host.advance(12999);
    EXPECT_EQ(server.statusRequests(), 0);
    f.host.advance(1);
    EXPECT_EQ(server.statusRequests(), 1);
    // Long enough for a repeating 13000 ms timer to fire twice more, so a count still at 1 shows
    // that it runs once.
    f.host.advance(30000);
    EXPECT_EQ(server.statusRequests(), 1);
}

TEST(StartUp, TheUpdateUrlReachesTheApp)
{
    testing::StartedAppFixture f;
    // Builds the StartedApp directly in place of f.start(), to show that its constructor alone
    // hands the settings on. The clock is not advanced, so the update check never comes due.
    f.started = std::make_unique<StartedApp>(f.host.platform(), createNavBar,
                                             AppSettings{.updateUrl = "http://127.0.0.1:8000"});
    EXPECT_EQ(f.app().settings().updateUrl, "http://127.0.0.1:8000");
}

} // namespace
} // namespace olv
