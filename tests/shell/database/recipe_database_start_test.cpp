/*
 * Runs prepareRecipeDatabase against two temporary folders, one for the shipped file and one for
 * the user's copy, and checks which database comes out ready or which failure is reported. A start
 * copies the shipped file if there is no copy yet, migrates the copy and counts its recipes; an
 * unusable copy is set aside and replaced. Tests arrange the documents copy or make file calls
 * fail before they call start() or failureOfStart(), so the state on disk at that moment decides
 * the result.
 */
#include "support/expect_sql_errors.h"
#include "platform/testing/failing_files.h"
#include "platform/testing/temp_dir.h"
#include "shell/database/migrations.h"
#include "shell/database/recipe_database_start.h"
#include "shell/database/recipe_rows.h"
#include "support/database_fixture.h"

#include "dbbuild/database_sources.h"

#include <gtest/gtest.h>

#include <fstream>

namespace olv {
namespace {

namespace fs = std::filesystem;

struct RecipeDatabaseStartTest : ::testing::Test {
    TempDir resources;
    TempDir documents;
    // Wraps the real disk access so that a test can make chosen calls fail. It needs both folder
    // paths, so it is declared after them.
    FailingFiles files{std::make_unique<DiskFiles>(resources.path(), documents.path())};
    std::int64_t shippedRecipes = 0;

    void SetUp() override
    {
        fs::copy_file(testing::shippedDatabaseFile(), shippedCopy());
        shippedRecipes = Database::open(shippedCopy())->count("SELECT COUNT(uid) FROM olvapp_recipe");
        // Guards the counts below: with an empty shipped file, comparisons with shippedRecipes
        // would prove nothing.
        ASSERT_GE(shippedRecipes, 60);
    }

    fs::path shippedCopy() const { return resources.path() / recipeDatabaseName; }
    fs::path live() const { return documents.path() / recipeDatabaseName; }

    // gtest's ASSERT macros work only in functions returning void, so a failed start is recorded
    // with EXPECT and a default object is returned in place of dereferencing null.
    ReadyRecipeDatabase start()
    {
        auto result = prepareRecipeDatabase(files);
        auto* ready = std::get_if<ReadyRecipeDatabase>(&result);
        EXPECT_NE(ready, nullptr);
        return ready ? std::move(*ready) : ReadyRecipeDatabase{};
    }

    // An empty result means the start succeeded, so comparing it with an expected failure fails
    // the test.
    std::optional<RecipeDatabaseFailure> failureOfStart()
    {
        auto result = prepareRecipeDatabase(files);
        if (auto* failure = std::get_if<RecipeDatabaseFailure>(&result)) {
            return *failure;
        }
        return std::nullopt;
    }

    static void writeFile(const fs::path& path, const std::string& data)
    {
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // anything else opens the file.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << data;
    }
};

TEST_F(RecipeDatabaseStartTest, FirstLaunchCopiesMigratesAndCounts)
{
    ReadyRecipeDatabase ready = start();
    EXPECT_EQ(ready.firstCopy, CopyResult::copied);
    EXPECT_FALSE(ready.replacedUnusableCopy);
    EXPECT_EQ(ready.amountAvailRecipe, shippedRecipes);
    EXPECT_TRUE(ready.fresh.freshRecipeList.empty());
    EXPECT_EQ(ready.fresh.freshRecipeListAmount, 0);

    const Database& db = ready.olvDataBase;
    ASSERT_TRUE(db.isOpen());
    // Equality with the shipped count shows that the migration reached every recipe and that the
    // copy lost none.
    EXPECT_EQ(db.count("SELECT COUNT(uid) FROM olvapp_recipe WHERE fresh = '0' AND favorite = '0'"), shippedRecipes);
    EXPECT_EQ(db.count("SELECT COUNT(uid) FROM olvapp_recipe WHERE typeof(fresh) <> 'text' "
                       "OR typeof(favorite) <> 'text'"),
              0);
    // The shipped file itself stays as it was built.
    EXPECT_EQ(Database::open(shippedCopy())->count("SELECT COUNT(*) FROM pragma_table_info('olvapp_recipe') "
                                                   "WHERE name IN ('fresh', 'favorite')"),
              0);
}

TEST_F(RecipeDatabaseStartTest, LaterLaunchesKeepTheUsersStateAndChangeNothing)
{
    {
        ReadyRecipeDatabase first = start();
        EXPECT_TRUE(setRecipeFavorite(first.olvDataBase, 5, true));
        EXPECT_TRUE(putRecipeOnPlanner(first.olvDataBase, 3));
        // Setting buy to 0 strikes one entry of recipe 3 on the planner, which countStruckEntries
        // must still report after the second start.
        EXPECT_TRUE(first.olvDataBase.execute("UPDATE olvapp_ingrediententry SET buy = 0 WHERE recipe = 3 AND ingredient = 113"));
    }
    const std::string before = testing::dumpContent(*Database::open(live()));

    ReadyRecipeDatabase second = start();
    EXPECT_EQ(second.firstCopy, CopyResult::targetPresent);
    EXPECT_FALSE(second.replacedUnusableCopy);
    EXPECT_EQ(second.amountAvailRecipe, shippedRecipes);
    EXPECT_EQ(testing::dumpContent(second.olvDataBase), before);
    EXPECT_EQ(second.olvDataBase.count("SELECT COUNT(uid) FROM olvapp_recipe WHERE favorite = 1"), 1);
    EXPECT_EQ(countStruckEntries(second.olvDataBase, 3), 1);
}

TEST_F(RecipeDatabaseStartTest, ALaunchAfterAnUpdateUsesTheDownloadedFile)
{
    // Placed before the start, so the first copy finds its target present and must not overwrite
    // it.
    fs::copy_file(newerDatabaseFile(), live());
    {
        Database downloaded = *Database::open(live());
        // The file is made ready before it is launched. The fresh column has to exist before the
        // update below can flag recipes 69 to 73.
        EXPECT_TRUE(runDownloadMigration(downloaded));
        EXPECT_TRUE(addFreshColumn(downloaded));
        EXPECT_TRUE(addFavoriteColumn(downloaded));
        ASSERT_TRUE(downloaded.execute("UPDATE olvapp_recipe SET fresh = 1 WHERE uid BETWEEN 69 AND 73"));
    }
    const auto newerRecipes = Database::open(live())->count("SELECT COUNT(uid) FROM olvapp_recipe");
    // Only with differing counts can amountAvailRecipe tell which of the two files was used.
    ASSERT_GT(newerRecipes, shippedRecipes);

    ReadyRecipeDatabase ready = start();
    EXPECT_EQ(ready.firstCopy, CopyResult::targetPresent);
    EXPECT_EQ(ready.amountAvailRecipe, newerRecipes);
    // Fresh recipes by title, in byte order.
    EXPECT_EQ(ready.fresh.freshRecipeList, (std::vector<std::int64_t>{72, 73, 70, 71, 69}));
    EXPECT_EQ(ready.fresh.freshRecipeListAmount, 5);
}

TEST_F(RecipeDatabaseStartTest, AnUnusableDocumentsCopyIsReplacedOnce)
{
    const testing::ExpectSqlErrors sqlErrors; // it provokes failing statements
    const std::string shipped = *files.readAll(shippedCopy());
    struct Case {
        const char* what;
        std::optional<std::string> documentsCopy; // none: no file
    };
    std::string emptyDatabase;
    {
        TempDir scratch;
        auto db = Database::open(scratch.path() / "empty.sqlite", OpenMode::createFile);
        ASSERT_TRUE(db->execute("CREATE TABLE something_else (x)"));
        // Closing comes before reading the bytes, so that the file is complete. The result is a
        // valid SQLite database that merely lacks the recipe tables.
        db->close();
        emptyDatabase = *files.readAll(scratch.path() / "empty.sqlite");
    }
    const Case cases[] = {
        {"zero bytes", std::string()},
        {"truncated to half", shipped.substr(0, shipped.size() / 2)},
        {"only the header page", shipped.substr(0, 4096)},
        {"not a database", std::string("<html>Fehler 500</html>")},
        {"a database without recipes", emptyDatabase},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(live(), *c.documentsCopy);
        // SQLite looks for a rollback journal beside a database under its name plus "-journal", so
        // one belonging to the old file must not remain next to the new copy.
        writeFile(documents.path() / "olvapp-database2.sqlite-journal", "stale");
        ReadyRecipeDatabase ready = start();
        // Any existing file counts as present, even one of zero bytes; whether it is usable is
        // decided afterwards.
        EXPECT_EQ(ready.firstCopy, CopyResult::targetPresent);
        EXPECT_TRUE(ready.replacedUnusableCopy);
        EXPECT_TRUE(ready.keptDamagedCopy);
        // The set-aside file must hold the bytes of the current case, so it also has to replace
        // the one left by the case before.
        EXPECT_EQ(*files.readAll(documents.path() / damagedDatabaseName), *c.documentsCopy);
        EXPECT_EQ(ready.amountAvailRecipe, shippedRecipes);
        EXPECT_EQ(ready.olvDataBase.count("SELECT COUNT(uid) FROM olvapp_recipe WHERE favorite = 0"), shippedRecipes);
        EXPECT_FALSE(fs::exists(documents.path() / "olvapp-database2.sqlite-journal"));
    }
}

TEST_F(RecipeDatabaseStartTest, AFailedFirstCopyIsMadeAgain)
{
    // Only one write fails: the first copy is lost, and the second attempt succeeds.
    files.failNext(FileCall::write, 1);
    ReadyRecipeDatabase ready = start();
    EXPECT_EQ(ready.firstCopy, CopyResult::failed);
    EXPECT_TRUE(ready.replacedUnusableCopy);
    EXPECT_FALSE(ready.keptDamagedCopy); // there was no copy to keep
    EXPECT_EQ(ready.amountAvailRecipe, shippedRecipes);
}

TEST_F(RecipeDatabaseStartTest, WithoutAnyUsableCopyTheCallerIsToldToQuit)
{
    const testing::ExpectSqlErrors sqlErrors; // it provokes failing statements
    struct Case {
        const char* what;
        std::optional<std::string> shippedContent; // none: no shipped file
        int failingWrites;
    };
    const std::string shipped = *files.readAll(shippedCopy());
    const Case cases[] = {
        {"no shipped file", std::nullopt, 0},
        {"a broken shipped file", std::string("kaputt"), 0},
        {"both copies fail to write", shipped, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what SetUp or the previous case left behind. fs::remove does not throw when the
        // file is already gone.
        fs::remove(live());
        fs::remove(shippedCopy());
        if (c.shippedContent) {
            writeFile(shippedCopy(), *c.shippedContent);
        }
        files.failNext(FileCall::write, c.failingWrites);
        EXPECT_EQ(failureOfStart(), RecipeDatabaseFailure::unusable);
        if (!c.shippedContent) {
            EXPECT_FALSE(fs::exists(live())); // never an empty database in its place
        }
    }
}

TEST_F(RecipeDatabaseStartTest, NoDocumentsPathMeansQuitAtOnce)
{
    // Failing the folder itself must give its own failure value, distinct from unusable, although
    // the shipped file is intact.
    files.failPathsIn(Folder::documents);
    EXPECT_EQ(failureOfStart(), RecipeDatabaseFailure::noDocumentsPath);
}

} // namespace
} // namespace olv
