/*
 * Tests the Database handle on real SQLite files in a temporary directory: its change count per
 * table, the size of its page cache and its statement listener. makeFile writes the files, and
 * some tests then open them again, because the count has to survive a new connection and the cache
 * is sized when a file is opened.
 */
#include "platform/testing/temp_dir.h"
#include "shell/database/database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace olv {
namespace {

struct DatabaseHandleTest : ::testing::Test {
    TempDir dir;

    // Returns the new database still open; callers that want to open the file again close it
    // first. The recursive query counts i from 1 up to rows, and 500 random bytes as hex give 1000
    // characters a row, so 20000 rows make about 20 MB. At least one row is written, even for rows
    // = 0.
    Database makeFile(const std::string& name, int rows) const
    {
        Database db = *Database::open(dir.path() / name, OpenMode::createFile);
        EXPECT_TRUE(db.runScript("CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT)").ok);
        EXPECT_TRUE(db.runScript("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                                 std::to_string(rows) + ") INSERT INTO t SELECT i, hex(randomblob(500)) FROM n")
                        .ok);
        return db;
    }

    // SQLite reports a cache size given in KiB as a negative number, so the sign is turned: -2048
    // becomes 2048.
    static std::int64_t cacheKiB(const Database& db) { return -db.count("PRAGMA cache_size"); }
};

TEST_F(DatabaseHandleTest, aTablesChangeCountGrowsWithItsWritesOnly)
{
    Database db = makeFile("a.sqlite", 3);
    ASSERT_TRUE(db.runScript("CREATE TABLE other (id INTEGER PRIMARY KEY)").ok);
    // Taken after the second table is created, so that only the statements below can move it.
    const std::int64_t start = db.changeCount("t");
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM t"), 3);
    ASSERT_TRUE(db.execute("INSERT INTO other (id) VALUES (1)"));
    ASSERT_TRUE(db.execute("UPDATE t SET v = 'x' WHERE id = 99")); // no row changes
    EXPECT_EQ(db.changeCount("t"), start);
    ASSERT_TRUE(db.execute("UPDATE t SET v = 'x' WHERE id = 2"));
    EXPECT_GT(db.changeCount("t"), start);
    const std::int64_t afterUpdate = db.changeCount("t");
    ASSERT_TRUE(db.execute("DELETE FROM t WHERE id = 3"));
    EXPECT_GT(db.changeCount("t"), afterUpdate);
}

// A new connection counts from 0; the handle must still never show a count it had.
TEST_F(DatabaseHandleTest, theChangeCountNeverComesBackWhenAnotherFileIsMovedIn)
{
    Database db = makeFile("a.sqlite", 3);
    makeFile("b.sqlite", 3).close();
    std::vector<std::int64_t> seen{db.changeCount("t")};
    db = *Database::open(dir.path() / "b.sqlite");
    seen.push_back(db.changeCount("t"));
    db.close();
    db = *Database::open(dir.path() / "a.sqlite");
    seen.push_back(db.changeCount("t"));
    ASSERT_TRUE(db.execute("UPDATE t SET v = 'y'"));
    seen.push_back(db.changeCount("t"));
    // Strictly greater at each step, although the first two steps only swap the file and write
    // nothing.
    for (std::size_t i = 1; i < seen.size(); ++i) {
        EXPECT_GT(seen[i], seen[i - 1]) << "at " << i;
    }
    Database moved = std::move(db);
    // Moving the handle keeps the same connection, so the count stays equal here instead of
    // rising.
    EXPECT_EQ(moved.changeCount("t"), seen.back());
    ASSERT_TRUE(moved.execute("UPDATE t SET v = 'z' WHERE id = 1"));
    EXPECT_GT(moved.changeCount("t"), seen.back());
}

TEST_F(DatabaseHandleTest, thePageCacheHoldsTheFileWithinItsBound)
{
    makeFile("small.sqlite", 10).close();
    makeFile("large.sqlite", 20000).close();
    const auto largeKiB = static_cast<std::int64_t>(std::filesystem::file_size(dir.path() / "large.sqlite") / 1024);
    // Without a file larger than the 2048 that the small one gets, the checks below could not tell
    // a fitted cache from the minimum.
    ASSERT_GT(largeKiB, 2048);

    EXPECT_EQ(cacheKiB(*Database::open(dir.path() / "small.sqlite")), 2048);
    EXPECT_GT(cacheKiB(*Database::open(dir.path() / "large.sqlite")), largeKiB);
    EXPECT_LE(cacheKiB(*Database::open(dir.path() / "large.sqlite")), Database::maxPageCacheKiB);
}

TEST_F(DatabaseHandleTest, theStatementListenerHearsEachStatementAsWritten)
{
    Database db = makeFile("a.sqlite", 3);
    std::vector<std::string> heard;
    db.setStatementListener([&heard](std::string_view sql) { heard.emplace_back(sql); });
    db.count("SELECT COUNT(*) FROM t WHERE id > ?", {1});
    ASSERT_TRUE(db.execute("UPDATE t SET v = ? WHERE id = ?", {"z", 1}));
    // The listener gets the text with its question marks, not the bound values.
    EXPECT_EQ(heard, (std::vector<std::string>{"SELECT COUNT(*) FROM t WHERE id > ?", "UPDATE t SET v = ? WHERE id = ?"}));
    db.close();
    // Closing the database is not reported as a statement.
    EXPECT_EQ(heard.size(), 2u);
}

} // namespace
} // namespace olv
