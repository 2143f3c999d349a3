/*
 * Merges downloaded recipe databases into the live one on real SQLite files and checks what
 * becomes of the files, the recipe counts and the user's state. A test changes the live database,
 * places a download, calls merge() and then reads the live database again through olvDataBase. An
 * accepted download takes the live file's place with the planner, favourites and own entries
 * carried over and the new recipes marked as fresh. A rejected one is removed, and the fixture for
 * those cases compares the live file, state and counts with snapshots taken beforehand.
 */
#include "support/expect_sql_errors.h"
#include "dbbuild/database_sources.h"
#include "dbgen/synthetic_database.h"
#include "shell/database/recipe_rows.h"
#include "shell/update/fresh_marking.h"
#include "shell/update/merge_downloaded_database.h"
#include "shell/update/update_fixture.h"
#include "support/database_fixture.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

namespace fs = std::filesystem;
using testing::userStateOf;

struct MergeTest : testing::UpdateFixture {
    bool merge() { return mergeDownloadedDatabase(files, olvDataBase, counts); }

    // Puts an ingredient line into one string, so that a test compares all its carried columns at
    // once. quote() keeps the kinds of value apart: a real reads 1.0, a text stands in quotes and
    // an empty column reads NULL. A uid without a row gives "none".
    std::string lineOf(const Database& db, std::int64_t uid) const
    {
        Statement row = db.prepare("SELECT printf('%d %d %s %s %s %d %d', ingredient, unit, quote(amount), "
                                   "quote(amount_planner), quote(title_add), onplanner, buy) AS line "
                                   "FROM olvapp_ingrediententry WHERE uid = ?",
                                   {uid});
        return row.next() ? row.textOr("line", "") : "none";
    }
};

TEST_F(MergeTest, TheNewerFileGoesLiveWithTheUsersState)
{
    testing::putTypicalUserState(olvDataBase);
    EXPECT_TRUE(putRecipeOnPlanner(olvDataBase, 13)); // the newer file no longer has it
    EXPECT_TRUE(setRecipeFavorite(olvDataBase, 13, true));
    // The state expected after the merge: that of the live file without the lines about recipe 13,
    // which the newer file lacks and so cannot carry.
    const std::string stateWithout13 = [&] {
        std::string state = userStateOf(olvDataBase);
        std::string kept;
        std::size_t start = 0;
        // Relies on each line of the state ending in a newline, since the next start is taken from
        // the one found.
        while (start < state.size()) {
            const std::size_t end = state.find('\n', start);
            const std::string line = state.substr(start, end - start + 1);
            // The space and the colon after the number end the match, so a recipe such as 130
            // would be kept.
            if (line != "favourite 13\n" && line.rfind("planner recipe 13 ", 0) != 0 &&
                line.rfind("line of 13:", 0) != 0) {
                kept += line;
            }
            start = end + 1;
        }
        return kept;
    }();
    placeDownload(newerDatabaseFile());
    // Read before the merge, which leaves no download file behind to ask.
    const auto greatestNewLine = Database::open(download())->count("SELECT MAX(uid) FROM olvapp_ingrediententry");

    ASSERT_TRUE(merge());

    EXPECT_EQ(counts.amountAvailRecipe, newerRecipes);
    // The new recipes 69 to 73 by title, in byte order.
    EXPECT_EQ(counts.fresh.freshRecipeList, (std::vector<std::int64_t>{72, 73, 70, 71, 69}));
    EXPECT_EQ(counts.fresh.freshRecipeListAmount, 5);
    ASSERT_TRUE(olvDataBase.isOpen());
    EXPECT_EQ(olvDataBase.count("SELECT COUNT(uid) FROM olvapp_recipe"), newerRecipes);
    // Compares everything userStateOf reports, so a planner recipe, line or favourite that was
    // lost or added shows up here.
    EXPECT_EQ(userStateOf(olvDataBase), stateWithout13);
    // Recipe 14 keeps the amounts of the old file where the new one changed them.
    EXPECT_EQ(olvDataBase.count("SELECT COUNT(*) FROM olvapp_ingrediententry WHERE recipe = 14 AND "
                                "ingredient = 109 AND amount = 400 AND unit = 1"),
              1);
    EXPECT_EQ(olvDataBase.count("SELECT COUNT(*) FROM olvapp_ingrediententry WHERE recipe = 14 AND "
                                "ingredient = 74 AND amount = 150 AND unit = 1"),
              1);
    // The own entries follow the greatest uid of the new file, in the order read.
    EXPECT_EQ(lineOf(olvDataBase, greatestNewLine + 1), "52 60 1.0 1.0 'Radieschen' 1 1");
    EXPECT_EQ(lineOf(olvDataBase, greatestNewLine + 2), "9999 15 1.0 1.0 'Kerzen für den Tisch' 1 0");
    // This entry comes third in the order read, hence the greatest uid plus 3, and it keeps its
    // amount of 0.5 and its unit.
    EXPECT_EQ(lineOf(olvDataBase, greatestNewLine + 3), "65 4 0.5 0.5 'Milch' 1 1");
    // The migration: row 9999 and store category 22 for the new ingredient.
    EXPECT_EQ(olvDataBase.count("SELECT COUNT(*) FROM olvapp_ingredient WHERE uid = 9999 AND cat_store = 22"), 1);
    // Without this, an ingredient that is new in the download could stay in store category 0.
    EXPECT_EQ(olvDataBase.count("SELECT COUNT(*) FROM olvapp_ingredient WHERE cat_store = 0"), 0);
    // Only the live file is left.
    EXPECT_TRUE(fs::exists(live()));
    EXPECT_FALSE(fs::exists(download()));
    EXPECT_FALSE(fs::exists(old()));
}

TEST_F(MergeTest, TheNewFileCarriesTheAppsIndexes)
{
    placeDownload(newerDatabaseFile());
    // Makes sure the download comes without the planner indexes; otherwise finding them afterwards
    // would not show that the merge creates them.
    ASSERT_EQ(Database::open(download())->count("SELECT COUNT(*) FROM sqlite_master WHERE name LIKE '%onplanner'"), 0);

    ASSERT_TRUE(merge());

    EXPECT_EQ(olvDataBase.count("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name IN "
                                "('olvapp_ingrediententry_onplanner', 'olvapp_ingrediententry_buy', "
                                "'olvapp_recipe_onplanner', 'olvapp_recipe_category', 'olvapp_recipe_title')"),
              5);
}

TEST_F(MergeTest, LinesOffThePlannerAndLinesOnlyTheNewFileHasCarryNothing)
{
    // Puts recipe 14 on the planner but leaves recipe 3 off it, so that the merge has one recipe
    // to carry and one to pass over.
    EXPECT_TRUE(putRecipeOnPlanner(olvDataBase, 14));
    const fs::path newer = variantOfShipped("newer-extra-line.sqlite", R"(
        INSERT INTO olvapp_ingrediententry (uid, recipe, ingredient, unit, amount) VALUES (9000, 14, 139, 6, 2);
        UPDATE olvapp_ingrediententry SET amount = 999 WHERE recipe = 3;
        INSERT INTO olvapp_recipe (uid, title, category, persons, portionen) VALUES (200, 'Neu', 3, 2, 2);)");
    placeDownload(newer);
    ASSERT_TRUE(merge());
    // Its recipe is on the planner, but no old line matches it, so it keeps a planner amount of 0
    // and both flags off.
    EXPECT_EQ(lineOf(olvDataBase, 9000), "139 6 2.0 0.0 '' 0 0");
    EXPECT_EQ(olvDataBase.count("SELECT COUNT(*) FROM olvapp_ingrediententry WHERE recipe = 3 AND amount <> 999"), 0);
    EXPECT_EQ(olvDataBase.count("SELECT COUNT(*) FROM olvapp_ingrediententry WHERE recipe = 14 AND onplanner = 1"),
              8);
}

TEST_F(MergeTest, TwoLinesOfOneIngredientBothTakeTheLineReadLast)
{
    EXPECT_TRUE(putRecipeOnPlanner(olvDataBase, 17));
    EXPECT_TRUE(olvDataBase.execute("UPDATE olvapp_ingrediententry SET amount_planner = 1.5, buy = 0 WHERE uid = 107"));
    EXPECT_TRUE(olvDataBase.execute("UPDATE olvapp_ingrediententry SET amount_planner = 2.5, unit = 7 WHERE uid = 110"));
    placeDownload(newerDatabaseFile());
    ASSERT_TRUE(merge());
    EXPECT_EQ(lineOf(olvDataBase, 107), "71 7 1.0 2.5 '' 1 1");
    EXPECT_EQ(lineOf(olvDataBase, 110), "71 7 1.0 2.5 '' 1 1");
}

TEST_F(MergeTest, OwnEntriesOfAnEmptyLineTableStartAtUidOne)
{
    testing::putTypicalUserState(olvDataBase);
    // With no lines left, the new file has no greatest uid to count on from. The added recipe
    // gives it the higher count it needs to be accepted.
    placeDownload(variantOfShipped("no-lines.sqlite", R"(
        DELETE FROM olvapp_ingrediententry;
        INSERT INTO olvapp_recipe (uid, title, category, persons, portionen) VALUES (200, 'Neu', 3, 2, 2);)"));
    ASSERT_TRUE(merge());
    EXPECT_EQ(lineOf(olvDataBase, 1), "52 60 1.0 1.0 'Radieschen' 1 1");
    // The third entry at uid 3 shows that numbering from 1 keeps the order in which the entries
    // were read.
    EXPECT_EQ(lineOf(olvDataBase, 3), "65 4 0.5 0.5 'Milch' 1 1");
}

TEST(NewRecipeUids, AreTheUidsOnlyTheDownloadedListHolds)
{
    struct Case {
        std::vector<std::int64_t> live;
        std::vector<std::int64_t> downloaded;
        std::vector<std::int64_t> fresh;
    };
    // The lists are in ascending order. The cases cover an empty side, equal lists, a live uid
    // that the download dropped, and new uids before, between and after the live ones: 2, 4, 6
    // against 1 to 7 leaves 1, 3, 5, 7.
    const Case cases[] = {
        {{}, {1, 2, 3}, {1, 2, 3}},
        {{1, 2, 3}, {1, 2, 3}, {}},
        {{1, 2, 3}, {2, 3}, {}},
        {{1, 2, 3}, {1, 5, 6}, {5, 6}},
        {{2, 4, 6}, {1, 2, 3, 4, 5, 6, 7}, {1, 3, 5, 7}},
        {{1, 2, 3}, {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(newRecipeUids(c.live, c.downloaded), c.fresh);
    }
}

TEST_F(MergeTest, FreshAreExactlyTheRecipesTheLiveFileLacks)
{
    // Live: uids 1 to 100; downloaded: 1 to 100 and 120 to 129.
    const fs::path synthetic = resources.path() / "synthetic.sqlite";
    ASSERT_TRUE(generateSyntheticDatabase(synthetic, {.recipes = 100, .lines = 300, .stepsPerRecipe = 1}).ok);
    // The connection has to be closed before the file under it is replaced; startApp() then opens
    // the new one and counts its recipes.
    olvDataBase.close();
    fs::copy_file(synthetic, live(), fs::copy_options::overwrite_existing);
    startApp();
    ASSERT_EQ(counts.amountAvailRecipe, 100);
    // The download starts as the same file as the live one, so the ten recipes added below are the
    // only difference.
    placeDownload(synthetic);
    {
        auto db = Database::open(download());
        // The recursion runs from 120 to 129, which makes ten recipes, and leaves a gap after uid
        // 100 so that new uids need not follow on directly.
        testing::runFixtureScript(*db, R"(
            WITH RECURSIVE n(i) AS (SELECT 120 UNION ALL SELECT i + 1 FROM n WHERE i < 129)
            INSERT INTO olvapp_recipe (uid, title, category, persons, portionen)
            SELECT i, 'Neu Nr. ' || i, 3, 2, 2 FROM n;)");
    }
    ASSERT_TRUE(merge());
    EXPECT_EQ(counts.amountAvailRecipe, 110);
    EXPECT_EQ(counts.fresh.freshRecipeListAmount, 10);
    EXPECT_EQ(olvDataBase.count("SELECT COUNT(*) FROM olvapp_recipe WHERE fresh = 1 AND uid BETWEEN 120 AND 129"),
              10);
    // Has no uid range, unlike the count above. Both being 10 means that no recipe from 1 to 100
    // carries a mark.
    EXPECT_EQ(olvDataBase.count("SELECT COUNT(*) FROM olvapp_recipe WHERE fresh = '1'"), 10);
}

TEST_F(MergeTest, EarlierFreshMarksEndWithTheNextUpdate)
{
    placeDownload(newerDatabaseFile());
    ASSERT_TRUE(merge());
    // Built from the shipped file, so it holds recipe 13 again, which the first update took out.
    // Against the live file only 13 and 74 are new, and 69 to 73 lose the marks they got from the
    // first merge.
    placeDownload(variantOfShipped("even-newer.sqlite", R"(
        INSERT INTO olvapp_recipe (uid, title, category, persons, portionen) VALUES (69, 'A', 3, 2, 2),
          (70, 'B', 3, 2, 2), (71, 'C', 3, 2, 2), (72, 'D', 3, 2, 2), (73, 'E', 3, 2, 2), (74, 'F', 3, 2, 2);)"));
    ASSERT_TRUE(merge());
    // By title: "F" before "Gefüllte Eier mit Kräuterquark".
    EXPECT_EQ(counts.fresh.freshRecipeList, (std::vector<std::int64_t>{74, 13}));
}

// A download that may not go live leaves everything as it was.
struct RejectedDownloadTest : MergeTest {
    std::string stateBefore;
    std::string contentBefore;
    LiveRecipeCounts countsBefore;

    void SetUp() override
    {
        // The base fixture has to run first, as the snapshots below read the database and the
        // counts it sets up.
        MergeTest::SetUp();
        testing::putTypicalUserState(olvDataBase);
        // Taken after the user's state is in place, so that a merge which drops or doubles part of
        // it is noticed.
        stateBefore = userStateOf(olvDataBase);
        contentBefore = testing::dumpContent(olvDataBase);
        countsBefore = counts;
    }

    // A rejected download goes at once, with its journal.
    void expectDownloadRemoved() const
    {
        EXPECT_FALSE(fs::exists(download()));
        EXPECT_FALSE(fs::exists(fs::path(download().string() + "-journal")));
    }

    // Looks at the counts in memory, at the open connection and at the file on disk, since a
    // failed merge could leave any one of them changed.
    void expectNothingChanged()
    {
        EXPECT_EQ(counts.amountAvailRecipe, countsBefore.amountAvailRecipe);
        EXPECT_EQ(counts.fresh.freshRecipeList, countsBefore.fresh.freshRecipeList);
        ASSERT_TRUE(olvDataBase.isOpen());
        EXPECT_EQ(userStateOf(olvDataBase), stateBefore);
        // Reads through a second connection, so it sees what is in the file under the live name,
        // whatever olvDataBase has open.
        EXPECT_EQ(testing::dumpContent(*Database::open(live())), contentBefore);
        EXPECT_FALSE(fs::exists(old()));
    }
};

TEST_F(RejectedDownloadTest, AFileThatIsNoRecipeDatabase)
{
    // Has to stay in scope for the whole loop, because damaged files make SQL statements fail in
    // more than one case.
    const testing::ExpectSqlErrors sqlErrors; // it provokes failing statements
    // The last two cases start from a real database: one is cut in half, the other keeps its first
    // 4096 bytes and has the rest overwritten. Both begin like a proper file, so a look at the
    // header alone does not expose them.
    const std::string shipped = *files.readAll(testing::shippedDatabaseFile());
    struct Case {
        const char* what;
        std::string content;
    };
    const Case cases[] = {
        {"missing", ""},
        {"an HTML error page", "<html><body><h1>500 Internal Server Error</h1></body></html>"},
        {"five bytes", "SQLit"},
        {"the header only", "SQLite format 3"},
        {"truncated", shipped.substr(0, shipped.size() / 2)},
        {"damaged", shipped.substr(0, 4096) + std::string(shipped.size() - 4096, '\x55')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(download());
        // Empty content stands for no file at all, not for a file of zero bytes.
        if (!c.content.empty()) {
            testing::writeFile(download(), c.content);
        }
        EXPECT_FALSE(merge());
        expectNothingChanged();
        expectDownloadRemoved();
    }
}

TEST_F(RejectedDownloadTest, AFileWithSchemaThatCouldRunOrMislead)
{
    // Two more recipes take each file past the rule on the recipe count, so that a rejection has
    // to come from its schema.
    const std::string more = "INSERT INTO olvapp_recipe (uid, title, category, persons, portionen) "
                             "VALUES (200, 'Neu', 3, 2, 2), (201, 'Neu', 3, 2, 2);";
    struct Case {
        const char* what;
        std::string sql;
    };
    const Case cases[] = {
        {"a trigger on the recipes",
         more + "CREATE TABLE spy (n); CREATE TRIGGER watch AFTER UPDATE ON olvapp_recipe "
                "BEGIN INSERT INTO spy VALUES (NEW.uid); END;"},
        {"a trigger on the lines", more + "CREATE TRIGGER wipe AFTER INSERT ON olvapp_ingrediententry "
                                          "BEGIN DELETE FROM olvapp_recipe; END;"},
        {"a view in place of a table",
         more + "ALTER TABLE olvapp_spice RENAME TO spice_rows; "
                "CREATE VIEW olvapp_spice AS SELECT uid, title FROM spice_rows;"},
        {"a missing table", more + "DROP TABLE olvapp_mentor;"},
        {"a missing column", more + "ALTER TABLE olvapp_recipe DROP COLUMN portionen;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        placeDownload(variantOfShipped("hostile.sqlite", c.sql));
        EXPECT_FALSE(merge());
        expectNothingChanged();
        expectDownloadRemoved();
    }
}

// Rebuilds a table of the shipped file without declared types, so that any value
// can stand in any column, as in a file made by another tool.
std::string untypedTable(const std::string& table, const std::string& columns)
{
    // A column without a declared type converts nothing, so the text '14' stays text where an
    // integer column would turn it back into a number. The new table has no key either, which lets
    // a recipe uid stand in it twice. Columns that are not listed are lost.
    return "ALTER TABLE " + table + " RENAME TO rows_before; CREATE TABLE " + table + " (" + columns +
           "); INSERT INTO " + table + " SELECT " + columns + " FROM rows_before; DROP TABLE rows_before;";
}

TEST_F(RejectedDownloadTest, AHostileFileIsRejectedOrStartsFromAnUntouchedUserState)
{
    const std::string recipes = untypedTable(
        "olvapp_recipe", "uid, title, description, category, mentor, onplanner, time, persons, portionen");
    const std::string lines = untypedTable(
        "olvapp_ingrediententry", "uid, recipe, ingredient, unit, amount, amount_planner, title_add, onplanner, buy");
    // Sets mentor explicitly because the untyped table has no default for it, and an empty mentor
    // is itself a reason for rejection, as one of the cases shows.
    const std::string more = "INSERT INTO olvapp_recipe (uid, title, category, mentor, persons, portionen) "
                             "VALUES (200, 'Neu', 3, 0, 2, 2);";
    struct Case {
        const char* what;
        std::string sql;
        bool merged;
    };
    // The first six files hold a value of the wrong type, an empty one or a doubled uid where the
    // merge needs sound integers, and are refused. The last has odd values only in columns of user
    // state, which the merge sets anew, so it goes live.
    const Case cases[] = {
        {"recipe uids as text", recipes + more + "UPDATE olvapp_recipe SET uid = CAST(uid AS TEXT);", false},
        {"a line's recipe as text", lines + more + "UPDATE olvapp_ingrediententry SET recipe = '14' WHERE recipe = 14;",
         false},
        {"a category as text", recipes + more + "UPDATE olvapp_recipe SET category = '3' WHERE uid = 5;", false},
        {"a chef left empty", recipes + more + "UPDATE olvapp_recipe SET mentor = NULL WHERE uid = 5;", false},
        {"an ingredient's store as a real", "UPDATE olvapp_ingredient SET cat_store = 4.5 WHERE uid = 89;" + more,
         false},
        {"a recipe uid twice",
         recipes + more + "INSERT INTO olvapp_recipe SELECT * FROM olvapp_recipe WHERE uid = 5;", false},
        {"the server's own favourites, planner and entries, some empty or text",
         lines + more + R"(UPDATE olvapp_recipe SET onplanner = 1, portionen = 99 WHERE uid IN (1, 2, 3, 14);
                   ALTER TABLE olvapp_recipe ADD COLUMN favorite varchar(255) NOT NULL DEFAULT '0';
                   ALTER TABLE olvapp_recipe ADD COLUMN fresh varchar(255) NOT NULL DEFAULT '0';
                   UPDATE olvapp_recipe SET favorite = '1', fresh = '1';
                   UPDATE olvapp_ingrediententry SET onplanner = 1, buy = 1, amount_planner = 7 WHERE recipe = 2;
                   UPDATE olvapp_ingrediententry SET onplanner = NULL, buy = 'ja', amount_planner = ''
                   WHERE recipe = 2 AND uid % 2 = 0;
                   INSERT INTO olvapp_ingrediententry (uid, recipe, ingredient, unit, amount, amount_planner,
                                                       title_add, onplanner, buy)
                   VALUES (9000, 0, 9999, 60, 1, 1, 'Fremder Eintrag', 1, 1);)",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        placeDownload(variantOfShipped("hostile.sqlite", c.sql));
        EXPECT_EQ(merge(), c.merged);
        expectDownloadRemoved();
        ASSERT_TRUE(olvDataBase.isOpen());
        // Holds for both outcomes: a refused file changes nothing, and an accepted one must not
        // bring in planner, favourites or entries of its own.
        EXPECT_EQ(userStateOf(olvDataBase), stateBefore);
        if (!c.merged) {
            expectNothingChanged();
            continue;
        }
        EXPECT_EQ(counts.amountAvailRecipe, countsBefore.amountAvailRecipe + 1);
        // The file marks each of its recipes as fresh, yet only 200, which the live file lacks,
        // may count as new.
        EXPECT_EQ(counts.fresh.freshRecipeList, std::vector<std::int64_t>{200});
        // The file set 99 portions on recipes 1, 2, 3 and 14, and these must be back at the number
        // of persons. Recipe 14 is left out because it carries planner state from the old file.
        EXPECT_EQ(olvDataBase.count("SELECT COUNT(uid) FROM olvapp_recipe WHERE portionen <> persons AND uid <> 14"),
                  0);
        // IS NOT also counts an empty column; with <> a NULL would drop out of the comparison and
        // go unnoticed.
        EXPECT_EQ(olvDataBase.count("SELECT COUNT(*) FROM olvapp_ingrediententry WHERE recipe = 2 AND "
                                    "(onplanner IS NOT 0 OR buy IS NOT 0 OR amount_planner IS NOT 0)"),
                  0);
    }
}

TEST_F(RejectedDownloadTest, AFileWithoutMoreRecipes)
{
    // One recipe goes and one comes, so the count stays equal. Recipe 300 is new, but that is not
    // enough: the download must hold more recipes than the live file.
    placeDownload(variantOfShipped("same-count.sqlite", "DELETE FROM olvapp_recipe WHERE uid = 1;"
                                                         "INSERT INTO olvapp_recipe (uid, title, category) "
                                                         "VALUES (300, 'Neu', 3);"));
    EXPECT_FALSE(merge());
    expectNothingChanged();
    placeDownload(variantOfShipped("fewer.sqlite", "DELETE FROM olvapp_recipe WHERE uid = 1;"));
    EXPECT_FALSE(merge());
    expectNothingChanged();
    expectDownloadRemoved();
}

TEST_F(MergeTest, AFileInWriteAheadModeGoesLiveWithARollbackJournal)
{
    placeDownload(newerDatabaseFile());
    {
        // The block closes this connection before the merge opens the file. The statement is
        // declared after the connection and is therefore finished before it.
        auto db = Database::open(download());
        Statement mode = db->prepare("PRAGMA journal_mode = WAL");
        ASSERT_TRUE(mode.next());
        ASSERT_EQ(mode.textOr("journal_mode", ""), "wal");
    }
    ASSERT_TRUE(merge());
    Statement mode = olvDataBase.prepare("PRAGMA journal_mode");
    ASSERT_TRUE(mode.next());
    // "delete" is SQLite's name for the rollback journal that is removed after each transaction,
    // so the merge has switched the file back.
    EXPECT_EQ(mode.textOr("journal_mode", ""), "delete");
}

} // namespace
} // namespace olv
