#include "support/expect_sql_errors.h"
#include "dbbuild/database_sources.h"
#include "shell/update/merge_downloaded_database.h"
#include "shell/update/update_files.h"
#include "shell/update/update_fixture.h"
#include "support/database_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>

namespace olv {
namespace {

namespace fs = std::filesystem;
using testing::userStateOf;

const char* nameOf(MergeStep step)
{
    switch (step) {
    case MergeStep::checkHeader: return "checkHeader";
    case MergeStep::openDownload: return "openDownload";
    case MergeStep::migrateDownload: return "migrateDownload";
    case MergeStep::readUserState: return "readUserState";
    case MergeStep::carryPlannerRecipes: return "carryPlannerRecipes";
    case MergeStep::carryPlannerLines: return "carryPlannerLines";
    case MergeStep::carryOwnEntries: return "carryOwnEntries";
    case MergeStep::markFresh: return "markFresh";
    case MergeStep::carryFavorites: return "carryFavorites";
    case MergeStep::commitDownload: return "commitDownload";
    case MergeStep::closeLive: return "closeLive";
    case MergeStep::renameLiveToOld: return "renameLiveToOld";
    case MergeStep::renameDownloadToLive: return "renameDownloadToLive";
    case MergeStep::reopenLive: return "reopenLive";
    case MergeStep::removeOld: return "removeOld";
    }
    return "?";
}

struct MergeFaultTest : testing::UpdateFixture {
    std::string stateBefore;
    std::string contentBefore;
    std::optional<Database> blocker; // another connection that holds a lock

    void SetUp() override
    {
        UpdateFixture::SetUp();
        testing::putTypicalUserState(olvDataBase);
        stateBefore = userStateOf(olvDataBase);
        contentBefore = testing::dumpContent(olvDataBase);
        placeDownload(newerDatabaseFile());
    }

    std::string openFile() const
    {
        Statement file = olvDataBase.prepare("SELECT file FROM pragma_database_list WHERE name = 'main'");
        return file.next() ? file.textOr("file", "") : "";
    }

    // Holds a lock on `path` from a second connection until the merge has returned:
    // an exclusive one, or a shared one through a read in an open transaction.
    void lock(const fs::path& path, const char* sql)
    {
        blocker = Database::open(path);
        ASSERT_TRUE(blocker.has_value());
        if (std::string_view(sql) != "BEGIN EXCLUSIVE") {
            ASSERT_TRUE(blocker->execute("BEGIN"));
        }
        ASSERT_TRUE(blocker->execute(sql));
    }

    // Renames a column of the downloaded file within the merge's own transaction,
    // so that the statements of the next step find it missing.
    static void renameColumn(const Database* downloaded, const char* table, const char* column)
    {
        ASSERT_NE(downloaded, nullptr);
        ASSERT_TRUE(downloaded->execute(std::string("ALTER TABLE ") + table + " RENAME COLUMN " + column +
                                        " TO " + column + "_gone"));
    }

    // A real fault just before `step`: a lock held by another connection, a column
    // gone, a rename or removal that fails, a damaged file.
    void breakStep(MergeStep step, const Database* downloaded)
    {
        switch (step) {
        case MergeStep::checkHeader: testing::writeFile(download(), "SQL"); break;
        case MergeStep::openDownload: fs::resize_file(download(), fs::file_size(download()) / 3); break;
        case MergeStep::migrateDownload:
            ASSERT_TRUE(downloaded->execute("ALTER TABLE olvapp_ingredient RENAME TO ingredient_rows"));
            break;
        case MergeStep::readUserState: lock(live(), "BEGIN EXCLUSIVE"); break;
        case MergeStep::carryPlannerRecipes: renameColumn(downloaded, "olvapp_recipe", "portionen"); break;
        case MergeStep::carryPlannerLines: renameColumn(downloaded, "olvapp_ingrediententry", "buy"); break;
        case MergeStep::carryOwnEntries: renameColumn(downloaded, "olvapp_ingrediententry", "title_add"); break;
        case MergeStep::markFresh: renameColumn(downloaded, "olvapp_recipe", "uid"); break;
        case MergeStep::carryFavorites:
            ASSERT_TRUE(downloaded->execute("ALTER TABLE olvapp_recipe ADD COLUMN favorite varchar(255) "
                                            "NOT NULL DEFAULT '0' CHECK (favorite <> '1')"));
            break;
        case MergeStep::commitDownload: lock(download(), "SELECT COUNT(*) FROM olvapp_recipe"); break;
        case MergeStep::closeLive: break;
        case MergeStep::renameLiveToOld:
        case MergeStep::renameDownloadToLive: files.failNext(FileCall::rename, 1); break;
        case MergeStep::reopenLive: testing::writeFile(live(), "SQLite format 3, and then nothing"); break;
        case MergeStep::removeOld: files.failNext(FileCall::remove, 1); break;
        }
    }
};

TEST_F(MergeFaultTest, AStepThatFailsLeavesTheLiveFileOpenWithTheUsersState)
{
    const testing::ExpectSqlErrors sqlErrors; // it provokes failing statements
    for (const MergeStep step : allMergeSteps) {
        if (step == MergeStep::closeLive || step == MergeStep::removeOld) {
            continue; // closing cannot fail; a failed removal is the next test
        }
        SCOPED_TRACE(nameOf(step));
        placeDownload(newerDatabaseFile());
        const LiveRecipeCounts countsBefore = counts;
        const bool merged = mergeDownloadedDatabase(files, olvDataBase, counts, [&](MergeStep s, const Database* d) {
            if (s == step) {
                breakStep(s, d);
            }
        });
        blocker.reset();
        files.heal(FileCall::rename);
        EXPECT_FALSE(merged);
        EXPECT_EQ(counts.amountAvailRecipe, countsBefore.amountAvailRecipe);
        EXPECT_EQ(counts.fresh.freshRecipeListAmount, countsBefore.fresh.freshRecipeListAmount);
        ASSERT_TRUE(olvDataBase.isOpen());
        EXPECT_EQ(fs::path(openFile()), live());
        EXPECT_EQ(userStateOf(olvDataBase), stateBefore);
        EXPECT_EQ(testing::dumpContent(olvDataBase), contentBefore);
        EXPECT_FALSE(fs::exists(old()));
    }
    // After all of it an update still goes through with everything carried over.
    removeDownloadedDatabase(files);
    placeDownload(newerDatabaseFile());
    ASSERT_TRUE(mergeDownloadedDatabase(files, olvDataBase, counts));
    EXPECT_EQ(counts.amountAvailRecipe, newerRecipes);
    EXPECT_EQ(userStateOf(olvDataBase), stateBefore);
}

TEST_F(MergeFaultTest, AnOldFileThatCannotBeRemovedGoesAtTheNextStart)
{
    const bool merged = mergeDownloadedDatabase(files, olvDataBase, counts, [&](MergeStep s, const Database* d) {
        if (s == MergeStep::removeOld) {
            breakStep(s, d);
        }
    });
    EXPECT_TRUE(merged);
    EXPECT_EQ(counts.amountAvailRecipe, newerRecipes);
    EXPECT_EQ(fs::path(openFile()), live());
    EXPECT_EQ(userStateOf(olvDataBase), stateBefore);
    EXPECT_TRUE(fs::exists(old()));

    startApp();
    EXPECT_FALSE(fs::exists(old()));
    EXPECT_EQ(counts.amountAvailRecipe, newerRecipes);
    EXPECT_EQ(userStateOf(olvDataBase), stateBefore);
}

// The process dies just before a step (in a child process that ends there). The
// next start finds a complete database with the user's state under the live name.
TEST_F(MergeFaultTest, AKillAtAnyStepLosesNothingAtTheNextStart)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    for (const MergeStep step : allMergeSteps) {
        SCOPED_TRACE(nameOf(step));
        removeDownloadedDatabase(files); // as before every database download
        placeDownload(newerDatabaseFile());
        const LiveRecipeCounts countsBefore = counts;
        olvDataBase.close(); // no handle crosses the fork
        EXPECT_EXIT(
            {
                auto db = Database::open(live());
                LiveRecipeCounts c = countsBefore;
                mergeDownloadedDatabase(files, *db, c, [step](MergeStep s, const Database*) {
                    if (s == step) {
                        std::_Exit(0);
                    }
                });
                std::_Exit(1);
            },
            ::testing::ExitedWithCode(0), "");
        startApp();
        EXPECT_FALSE(fs::exists(old()));
        EXPECT_EQ(userStateOf(olvDataBase), stateBefore);
        const bool updated = step == MergeStep::reopenLive || step == MergeStep::removeOld;
        EXPECT_EQ(counts.amountAvailRecipe, updated ? newerRecipes : countsBefore.amountAvailRecipe);
        if (updated) { // back to the shipped file for the next step
            olvDataBase.close();
            fs::remove(live());
            startApp();
            testing::putTypicalUserState(olvDataBase);
            EXPECT_EQ(userStateOf(olvDataBase), stateBefore);
        }
    }
    // A merge cut short inside its transaction left a journal beside the download;
    // the next download removes it with the file, and the update goes through.
    removeDownloadedDatabase(files);
    placeDownload(newerDatabaseFile());
    ASSERT_TRUE(mergeDownloadedDatabase(files, olvDataBase, counts));
    EXPECT_EQ(userStateOf(olvDataBase), stateBefore);
}

} // namespace
} // namespace olv
