/*
 * Runs the two migrations on real SQLite files and checks the columns, default values and rows
 * they leave behind. The start-up migration gives recipes the fresh and favorite columns; the
 * download migration gives a newer file the planner columns and ingredient 9999. Tests for
 * repeated runs compare a content dump taken before with one taken after, so any changed value
 * would show. Files are copied into a temporary directory first, because migrating writes to them.
 */
#include "dbbuild/database_sources.h"
#include "platform/testing/temp_dir.h"
#include "shell/database/migrations.h"
#include "shell/database/recipe_queries.h"
#include "support/database_fixture.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

namespace fs = std::filesystem;

std::int64_t columnCount(const Database& db, const char* table, const char* column)
{
    return db.count("SELECT COUNT(*) FROM pragma_table_info(?) WHERE name = ?", {table, column});
}

TEST(StartUpMigrationTest, AddsFreshAndFavoriteOnceAsTextZero)
{
    TempDir dir;
    Database db = testing::makeCatalogDatabase(dir.path() / "m.sqlite");
    testing::runFixtureScript(db, "INSERT INTO olvapp_recipe (uid, title, category, persons, portionen) "
                                  "VALUES (1, 'Eins', 1, 2, 2), (2, 'Zwei', 2, 2, 2);");
    EXPECT_TRUE(runStartUpMigration(db));
    EXPECT_EQ(columnCount(db, "olvapp_recipe", "fresh"), 1);
    EXPECT_EQ(columnCount(db, "olvapp_recipe", "favorite"), 1);
    // typeof is checked as well, so that the defaults are known to be stored as text and not as
    // integers.
    EXPECT_EQ(db.count("SELECT COUNT(uid) FROM olvapp_recipe WHERE fresh = '0' AND favorite = '0' "
                       "AND typeof(fresh) = 'text' AND typeof(favorite) = 'text'"),
              2);

    // Sets a value that differs from the default, so a second run that reset the column would
    // change the dump.
    EXPECT_TRUE(db.execute("UPDATE olvapp_recipe SET favorite = 1 WHERE uid = 2"));
    const std::string once = testing::dumpContent(db);
    EXPECT_TRUE(runStartUpMigration(db));
    EXPECT_EQ(testing::dumpContent(db), once);
}

TEST(StartUpMigrationTest, AWrittenOneReadsBackAsTextAndCountsAsOne)
{
    TempDir dir;
    Database db = testing::makeCatalogDatabase(dir.path() / "m.sqlite");
    testing::runFixtureScript(db, "INSERT INTO olvapp_recipe (uid, title, category) VALUES (1, 'Eins', 1), (2, 'Zwei', 1);");
    EXPECT_TRUE(runStartUpMigration(db));
    // Binds the integer 1 for recipe 2. The column has text affinity, so SQLite stores '1', and it
    // converts the number in "fresh = 1" the same way when comparing.
    ASSERT_TRUE(db.execute("UPDATE olvapp_recipe SET fresh = ? WHERE uid = ?", {1, 2}));
    Statement s = db.prepare("SELECT fresh, typeof(fresh) AS kind FROM olvapp_recipe WHERE uid = 2");
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.text("fresh"), "1");
    EXPECT_EQ(s.text("kind"), "text");
    EXPECT_EQ(db.count("SELECT COUNT(uid) FROM olvapp_recipe WHERE fresh = 1"), 1);
    EXPECT_EQ(getFreshRecipeList(db).freshRecipeList, (std::vector<std::int64_t>{2}));
}

struct DownloadMigrationTest : ::testing::Test {
    TempDir dir;
    fs::path file = dir.path() / "olvapp-database-update.sqlite";

    // A new copy for each test keeps the source file unmigrated for the others.
    void SetUp() override { fs::copy_file(newerDatabaseFile(), file); }
};

TEST_F(DownloadMigrationTest, GivesADownloadedFileThePlannerColumnsAndTheFreeTextRow)
{
    Database db = *Database::open(file);
    // These two checks make sure the file still needs the work; otherwise the expectations after
    // the migration could hold without it doing anything.
    ASSERT_EQ(columnCount(db, "olvapp_ingrediententry", "buy"), 0);
    ASSERT_GT(db.count("SELECT COUNT(uid) FROM olvapp_ingredient WHERE cat_store = 0"), 0);

    EXPECT_TRUE(runDownloadMigration(db));
    for (const char* column : {"amount_planner", "title_add", "onplanner", "buy"}) {
        EXPECT_EQ(columnCount(db, "olvapp_ingrediententry", column), 1) << column;
    }
    // Comparing with the total count proves that existing entries got the defaults too, without
    // fixing how many entries the file has.
    EXPECT_EQ(db.count("SELECT COUNT(uid) FROM olvapp_ingrediententry "
                       "WHERE amount_planner = 0 AND title_add = '' AND onplanner = 0 AND buy = 0"),
              db.count("SELECT COUNT(uid) FROM olvapp_ingrediententry"));
    Statement row = db.prepare("SELECT * FROM olvapp_ingredient WHERE uid = 9999");
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.text("title"), "Weitere Zutat");
    EXPECT_EQ(row.text("pl_title"), "Weitere Zutat");
    EXPECT_EQ(row.integer("category"), 29);
    EXPECT_EQ(row.integer("cat_lex"), 0);
    EXPECT_EQ(row.integer("cat_store"), 22);
    EXPECT_EQ(row.integer("used"), 0);
    EXPECT_EQ(row.integer("suggest"), 0);
    EXPECT_EQ(row.integer("recipes_amount"), 0);
    // The migration leaves no ingredient with cat_store 0. In the next line count() serves to read
    // a single value, not a number of rows.
    EXPECT_EQ(db.count("SELECT COUNT(uid) FROM olvapp_ingredient WHERE cat_store = 0"), 0);
    EXPECT_EQ(db.count("SELECT cat_store FROM olvapp_ingredient WHERE title = 'Grünkohl'"), 22);
    // fresh and favorite come later in the merge.
    EXPECT_EQ(columnCount(db, "olvapp_recipe", "fresh"), 0);
}

TEST_F(DownloadMigrationTest, ReplacesAnEarlierRow9999)
{
    Database db = *Database::open(file);
    // Title, pl_title, cat_store and suggest all differ from what the migration writes, so keeping
    // the old row or only part of it would be noticed.
    ASSERT_TRUE(db.execute("INSERT INTO olvapp_ingredient (uid, title, pl_title, cat_store, suggest) "
                           "VALUES (9999, 'Alt', 'Alte', 0, 1)"));
    EXPECT_TRUE(runDownloadMigration(db));
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM olvapp_ingredient WHERE uid = 9999"), 1);
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM olvapp_ingredient WHERE uid = 9999 AND title = 'Weitere Zutat' "
                       "AND cat_store = 22 AND suggest = 0"),
              1);
}

TEST_F(DownloadMigrationTest, RunningItAgainChangesNothing)
{
    for (const fs::path& source : {newerDatabaseFile(), testing::shippedDatabaseFile()}) {
        SCOPED_TRACE(source.filename().string());
        // SetUp has already put a copy here, and fs::copy_file throws if the target exists.
        fs::remove(file);
        fs::copy_file(source, file);
        Database db = *Database::open(file);
        EXPECT_TRUE(runDownloadMigration(db));
        // The download migration does not add fresh and favorite, so the two steps are run
        // separately, and again in the second round.
        EXPECT_TRUE(addFreshColumn(db));
        EXPECT_TRUE(addFavoriteColumn(db));
        const std::string once = testing::dumpContent(db);
        EXPECT_TRUE(runDownloadMigration(db));
        EXPECT_TRUE(addFreshColumn(db));
        EXPECT_TRUE(addFavoriteColumn(db));
        EXPECT_EQ(testing::dumpContent(db), once);
    }
}

// The shipped file already has all that the download migration would add, so even the first run
// must leave the content as it was.
TEST(DownloadMigrationOnShippedFileTest, FindsNothingToDo)
{
    TempDir dir;
    const fs::path file = dir.path() / "copy.sqlite";
    fs::copy_file(testing::shippedDatabaseFile(), file);
    Database db = *Database::open(file);
    const std::string before = testing::dumpContent(db);
    EXPECT_TRUE(runDownloadMigration(db));
    EXPECT_EQ(testing::dumpContent(db), before);
}

} // namespace
} // namespace olv
