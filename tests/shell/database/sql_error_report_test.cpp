#include "platform/testing/temp_dir.h"
#include "shell/database/database.h"
#include "support/expect_sql_errors.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace olv {
namespace {

struct SqlErrorReportTest : ::testing::Test {
    TempDir dir;
    Database db = *Database::open(dir.path() / "t.sqlite", OpenMode::createFile);

    void SetUp() override { ASSERT_TRUE(db.execute("CREATE TABLE olvapp_recipe (uid INTEGER PRIMARY KEY, title)")); }
};

// The hook the test main installs: a misspelt column in a statement fails the test
// that runs it, naming the statement and SQLite's message.
TEST_F(SqlErrorReportTest, AMisspeltColumnFailsATestThatDoesNotExpectIt)
{
    EXPECT_NONFATAL_FAILURE(static_cast<void>(db.prepare("SELECT titel FROM olvapp_recipe").next()),
                            "unexpected SQL error in \"SELECT titel FROM olvapp_recipe\": no such column: titel");
    EXPECT_NONFATAL_FAILURE(static_cast<void>(db.execute("UPDATE olvapp_recipe SET favorit = 1")),
                            "no such column: favorit");
}

TEST_F(SqlErrorReportTest, AnExpectedErrorIsCountedAndSaidOnStderr)
{
    const testing::ExpectSqlErrors sqlErrors;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(db.execute("INSERT INTO olvapp_recipe (uid, title) VALUES (1, 'a'),\n\n   (1, 'b')"));
    const std::string said = ::testing::internal::GetCapturedStderr();
    // One line: the statement's first 60 characters, its white space run together.
    EXPECT_EQ(said, "olvapp: SQL error in \"INSERT INTO olvapp_recipe (uid, title) VALUES (1, 'a'), (1, '...\": "
                    "UNIQUE constraint failed: olvapp_recipe.uid\n");
    EXPECT_EQ(sqlErrors.seen(), 1);
    EXPECT_EQ(db.failedStatements(), 1u);
}

} // namespace
} // namespace olv
