/*
 * Damages the documents copy of the recipe database and checks what the next start makes of it:
 * the damaged bytes kept under a second name, a working database in their place and one alert that
 * tells the user what was carried over. The fixture first runs the app once on a temporary folder
 * to get a filled database. Each test then overwrites files in that folder and starts another app
 * on it. The alert is due only when the title scene hands over, so the tests advance the clock by
 * 7500 ms before they look for it.
 */
#include "platform/testing/temp_dir.h"
#include "shell/database/recipe_database_start.h"
#include "shell/startup/damaged_copy_salvage.h"
#include "shell/support/started_app_fixture.h"
#include "shell/update/update_fixture.h"
#include "shell/update/update_test_server.h"
#include "support/expect_sql_errors.h"
#include "support/database_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>

namespace olv {
namespace {

namespace fs = std::filesystem;
using testing::StartedAppFixture;

// A documents folder whose recipe database a first start made and the user filled:
// 3 favourites, 2 planner recipes, 3 own entries.
struct DamagedCopyTest : ::testing::Test {
    // Must stay declared before config, whose initialiser reads the folder's path: members are
    // initialised in the order of their declaration.
    TempDir documents;
    PlatformConfig config = [this] {
        PlatformConfig c = test::headlessConfig();
        c.documentsDir = documents.path();
        return c;
    }();
    // The user's data as read before the first app exits, to compare with the database after a
    // full carry-over.
    std::string userState;
    std::string filled; // the file's bytes as the user left it

    // The exit closes the database and the end of the inner block destroys the first app before
    // the file is read, so the bytes are those a finished run leaves on disk.
    void SetUp() override
    {
        {
            StartedAppFixture first(config);
            first.start();
            ASSERT_NE(first.started->app(), nullptr);
            testing::putTypicalUserState(first.app().olvDataBase());
            userState = testing::userStateOf(first.app().olvDataBase());
            first.host.sendExit();
        }
        filled = testing::contentOf(live());
    }

    fs::path live() const { return documents.path() / std::string(recipeDatabaseName); }
    fs::path damaged() const { return documents.path() / std::string(damagedDatabaseName); }

    // The first 20 bytes (the header) of the index page of the lines by recipe, flipped.
    std::string withFlippedIndexPage() const
    {
        // Asks the live file itself where the page lies, so this has to run while that file is
        // still intact.
        auto db = Database::open(live());
        const std::int64_t pageSize = db->count("PRAGMA page_size");
        const std::int64_t page = db->count("SELECT rootpage FROM sqlite_master WHERE name = "
                                            "'olvapp_ingrediententry_recipe'");
        std::string bytes = filled;
        for (std::int64_t i = 0; i < 20; ++i) {
            // SQLite counts pages from 1, so page n begins at byte (n - 1) * pageSize: page 3 of
            // 4096-byte pages begins at 8192. XOR with a value other than zero changes each byte,
            // whatever it held.
            bytes[static_cast<std::size_t>((page - 1) * pageSize + i)] ^= 0x5a;
        }
        return bytes;
    }

    static std::string randomBytes(std::size_t count)
    {
        // The fixed seed gives the same bytes on each run, so a failure can be repeated.
        std::mt19937 random(24);
        std::string bytes(count, '\0');
        for (char& c : bytes) {
            c = static_cast<char>(random() & 0xff);
        }
        return bytes;
    }
};

// The cases share one folder, so each start also has to replace the damaged copy that the case
// before it left behind.
TEST_F(DamagedCopyTest, IsKeptAsideAndWhatItStillHoldsIsCarriedOverAndNamed)
{
    const testing::ExpectSqlErrors sqlErrors; // damaged files fail their statements
    const std::string carried = "Die gespeicherten Daten waren beschädigt. Übernommen: 3 Lieblingsrezepte, "
                                "2 Rezepte der Planerliste, 3 eigene Zutaten.";
    const std::string lost = "Die gespeicherten Daten waren beschädigt und konnten nicht übernommen werden.";
    struct Case {
        const char* what;
        std::string content;
        std::optional<std::string> message; // none: whatever the cut left, said truly
    };
    // The whole table is built before the loop writes its first damaged file;
    // withFlippedIndexPage() relies on that.
    const Case cases[] = {
        {"20 bytes flipped in an index page", withFlippedIndexPage(), carried},
        {"cut at half", filled.substr(0, filled.size() / 2), std::nullopt},
        {"100 bytes", filled.substr(0, 100), lost},
        {"zero length", "", lost},
        {"random bytes", randomBytes(filled.size()), lost},
        {"a valid header and then garbage", filled.substr(0, 100) + randomBytes(filled.size() - 100), lost},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::writeFile(live(), c.content);
        StartedAppFixture f(config);
        f.start();
        ASSERT_NE(f.started->app(), nullptr);
        // Comparing all bytes shows that reading the file for the salvage did not change it.
        EXPECT_TRUE(fs::exists(damaged()) && testing::contentOf(damaged()) == c.content);

        // Said once, when the title scene hands over to the search.
        Alerts& alerts = *f.host.platform().alerts();
        EXPECT_FALSE(alerts.isOpen());
        f.host.advance(7500);
        ASSERT_TRUE(alerts.isOpen());
        const AlertRequest shown = *alerts.current();
        EXPECT_EQ(shown.title, "Rezeptdatenbank erneuert");
        EXPECT_EQ(shown.buttons, std::vector<std::string>{"OK"});
        const Database& db = f.app().olvDataBase();
        if (c.message) {
            EXPECT_EQ(shown.message, *c.message);
        } else {
            // How much a half file still yields is not fixed, so the message is checked against
            // the new database: with 2 favourites there it must contain "Übernommen: 2
            // Lieblingsrezepte, ", unless it says that nothing could be carried over.
            const std::string counted = "Übernommen: " +
                                        std::to_string(db.count("SELECT COUNT(uid) FROM olvapp_recipe WHERE "
                                                                "favorite = 1")) +
                                        " Lieblingsrezepte, ";
            EXPECT_TRUE(shown.message == lost || shown.message.find(counted) != std::string::npos) << shown.message;
        }
        // Only the message with the full counts promises the whole user state, so only then are
        // the two states compared.
        if (shown.message == carried) {
            EXPECT_EQ(testing::userStateOf(db), userState);
        }
        // Every line on the planner belongs to a planner recipe or is an own entry.
        EXPECT_EQ(db.count("SELECT COUNT(*) FROM olvapp_ingrediententry e WHERE e.onplanner = 1 AND e.recipe > 0 "
                           "AND NOT EXISTS (SELECT 1 FROM olvapp_recipe r WHERE r.uid = e.recipe AND r.onplanner = 1)"),
                  0);
        // Buttons count from 1, so this presses OK. The alert must then stay closed for another
        // second.
        EXPECT_TRUE(f.host.pressAlert(1));
        f.host.advance(1000);
        EXPECT_FALSE(alerts.isOpen());
        EXPECT_EQ(f.onScreen(), "R1_suche");
        // Closes the database before the next case overwrites its file.
        f.host.sendExit();
    }
}

// Only the rename to the damaged name fails, and only once. The app must still start and tell the
// user, though no copy is kept.
TEST_F(DamagedCopyTest, ACopyThatCannotBeMovedAsideIsStillNamed)
{
    const testing::ExpectSqlErrors sqlErrors; // damaged files fail their statements
    testing::writeFile(live(), "kaputt");
    StartedAppFixture f(config);
    f.host.files().failNext(FileCall::rename, 1, std::string(damagedDatabaseName));
    f.start();
    ASSERT_NE(f.started->app(), nullptr);
    EXPECT_FALSE(fs::exists(damaged()));
    f.host.advance(7500);
    const AlertRequest* shown = f.host.platform().alerts()->current();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->message, "Die gespeicherten Daten waren beschädigt und konnten nicht übernommen werden.");
}

// An empty live file counts as damage and replaces the older copy. The second start finds the
// renewed database, shows no alert and leaves the kept copy as it was.
TEST_F(DamagedCopyTest, OnlyTheNewestDamagedCopyIsKeptAndAnIntactOneSaysNothing)
{
    const testing::ExpectSqlErrors sqlErrors; // damaged files fail their statements
    testing::writeFile(damaged(), "ein älterer Schaden");
    testing::writeFile(live(), "");
    {
        // This run ends before its alert is due, so the quiet second start also shows that the
        // message is not saved up for a later launch.
        StartedAppFixture f(config);
        f.start();
        EXPECT_EQ(testing::contentOf(damaged()), "");
        f.host.sendExit();
    }
    StartedAppFixture f(config);
    f.start();
    f.host.advance(7500);
    EXPECT_FALSE(f.host.platform().alerts()->isOpen());
    EXPECT_EQ(testing::contentOf(damaged()), "");
}

} // namespace
} // namespace olv
