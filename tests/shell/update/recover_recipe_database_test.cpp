/*
 * Checks what an app start does with files left by an update that was cut short. The fixture
 * records the user's state as text and closes the database, so a test can move files about before
 * startApp recovers and opens them. Comparing that text afterwards tells which file went live.
 */
#include "support/expect_sql_errors.h"
#include "shell/update/database_swap.h"
#include "shell/update/update_fixture.h"
#include "support/database_fixture.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

namespace fs = std::filesystem;

struct RecoverTest : testing::UpdateFixture {
    std::string userState;

    void SetUp() override
    {
        UpdateFixture::SetUp();
        testing::putTypicalUserState(olvDataBase);
        userState = testing::userStateOf(olvDataBase);
        olvDataBase.close();
    }
};

TEST_F(RecoverTest, TheOldFileComesBackWhenTheLiveNameHoldsNoDatabase)
{
    const testing::ExpectSqlErrors sqlErrors; // it provokes failing statements
    struct Case {
        const char* what;
        const char* liveContent; // null: no file under the live name
    };
    const Case cases[] = {{"missing", nullptr}, {"empty", ""}, {"not a database", "<html></html>"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Leaves the user's database under the old name only, as if a swap had stopped halfway.
        fs::rename(live(), old());
        if (c.liveContent) {
            testing::writeFile(live(), c.liveContent);
        }
        startApp();
        EXPECT_FALSE(fs::exists(old()));
        // A fresh copy of the shipped file would open as well, but without this state.
        EXPECT_EQ(testing::userStateOf(olvDataBase), userState);
        // Closed so that the next case can rename the file again.
        olvDataBase.close();
    }
}

TEST_F(RecoverTest, ALeftoverOldFileGoesWhenTheLiveFileIsUsable)
{
    // The leftover lacks the user's state, so the comparison below would show if it had replaced
    // the live file.
    fs::copy_file(testing::shippedDatabaseFile(), old());
    startApp();
    EXPECT_FALSE(fs::exists(old()));
    EXPECT_EQ(testing::userStateOf(olvDataBase), userState);
}

TEST_F(RecoverTest, ALeftoverDownloadGoesWithItsJournalAtTheNextStart)
{
    placeDownload(newerDatabaseFile());
    const fs::path journal = download().string() + "-journal";
    testing::writeFile(journal, "cut short");
    startApp();
    EXPECT_FALSE(fs::exists(download()));
    EXPECT_FALSE(fs::exists(journal));
    EXPECT_EQ(testing::userStateOf(olvDataBase), userState);
}

TEST_F(RecoverTest, WithoutAnOldFileNothingHappens)
{
    const auto before = fs::last_write_time(live());
    // Called directly, so that opening the database cannot touch the file's time.
    recoverRecipeDatabase(files);
    EXPECT_EQ(fs::last_write_time(live()), before);
    EXPECT_FALSE(fs::exists(old()));
}

} // namespace
} // namespace olv
