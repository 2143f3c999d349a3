/*
 * Runs a small SQLite file through committed, dropped and failed transactions, an untrusted open
 * and typed reads. Each test gets a new file from the fixture and opens its own connections to it.
 * In the transaction tests the row count after a block tells what was stored. A Transaction ends
 * with its scope, so the inner braces matter: the counts behind them need the rollback to have
 * happened.
 */
#include "support/expect_sql_errors.h"
#include "platform/testing/temp_dir.h"
#include "shell/database/database.h"
#include "shell/database/transaction.h"

#include <gtest/gtest.h>

#include <variant>

namespace olv {
namespace {

struct GuardedDatabaseTest : ::testing::Test {
    TempDir dir;
    // Initialised from dir, so it has to stay declared after it.
    std::filesystem::path path = dir.path() / "test.sqlite";

    void SetUp() override
    {
        auto db = Database::open(path, OpenMode::createFile);
        // Column v has no declared type, so SQLite keeps each value as it was inserted: integer,
        // real, text and NULL.
        ASSERT_TRUE(db->runScript("CREATE TABLE t (id INTEGER PRIMARY KEY, v);"
                                  "CREATE TABLE log (n);"
                                  "CREATE TRIGGER t_log AFTER UPDATE ON t BEGIN INSERT INTO log VALUES (NEW.id); END;"
                                  "CREATE VIEW t_view AS SELECT id FROM t;"
                                  "INSERT INTO t VALUES (1, 1), (2, 2.5), (3, 'drei'), (4, NULL);")
                        .ok);
    }
};

TEST_F(GuardedDatabaseTest, ATransactionStoresAllOrNothing)
{
    const testing::ExpectSqlErrors sqlErrors; // it provokes failing statements
    Database db = *Database::open(path);
    {
        // Goes out of scope without commit(), so the delete is undone and the 4 rows are back.
        Transaction dropped(db);
        ASSERT_TRUE(dropped.begun());
        ASSERT_TRUE(db.execute("DELETE FROM t"));
    }
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM t"), 4);
    {
        Transaction kept(db);
        ASSERT_TRUE(db.execute("DELETE FROM t WHERE id = 1"));
        EXPECT_TRUE(kept.commit());
    }
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM t"), 3);

    // A commit that cannot get the file (a reader holds it) stores nothing.
    Database reader = *Database::open(path);
    // A plain BEGIN takes no lock yet; the SELECT after it does, and the open transaction holds
    // that read lock until COMMIT.
    ASSERT_TRUE(reader.execute("BEGIN"));
    ASSERT_EQ(reader.count("SELECT COUNT(*) FROM t"), 3);
    {
        Transaction blocked(db);
        // The delete itself still succeeds beside a reader; it is the commit that needs the file
        // to itself.
        ASSERT_TRUE(db.execute("DELETE FROM t"));
        EXPECT_FALSE(blocked.commit());
    }
    ASSERT_TRUE(reader.execute("COMMIT"));
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM t"), 3);
}

// A run with a failed statement is never committed, whatever the caller does
// with the failure, and an inner transaction stores only into the outer one.
TEST_F(GuardedDatabaseTest, ATransactionWithAFailedStatementStoresNothing)
{
    const testing::ExpectSqlErrors sqlErrors; // it provokes failing statements
    Database db = *Database::open(path);
    {
        Transaction failing(db);
        ASSERT_TRUE(db.execute("DELETE FROM t WHERE id = 1"));
        EXPECT_FALSE(db.execute("UPDATE t SET nosuchcolumn = 1"));
        // SQLite alone would still let both deletes be committed, so the false from commit()
        // depends on the failure in between being remembered.
        ASSERT_TRUE(db.execute("DELETE FROM t WHERE id = 2"));
        EXPECT_FALSE(failing.commit());
    }
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM t"), 4);
    EXPECT_FALSE(db.inTransaction());

    {
        Transaction outer(db);
        {
            Transaction inner(db);
            ASSERT_TRUE(inner.begun());
            ASSERT_TRUE(db.execute("DELETE FROM t WHERE id = 1"));
            EXPECT_TRUE(inner.commit());
        }
        EXPECT_TRUE(db.inTransaction());
        {
            Transaction innerFailing(db);
            ASSERT_TRUE(db.execute("DELETE FROM t WHERE id = 2"));
            EXPECT_FALSE(db.execute("DELETE FROM nosuchtable"));
            EXPECT_FALSE(innerFailing.commit());
        }
        EXPECT_EQ(db.count("SELECT COUNT(*) FROM t"), 3); // the failed inner run is undone
        EXPECT_FALSE(outer.commit());                      // and the outer run saw it fail
    }
    // Row 1 was deleted by an inner run that did commit, yet it is back as well, since the outer
    // run stored nothing: 4 rows, not 3.
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM t"), 4);
}

TEST_F(GuardedDatabaseTest, AnUntrustedFileRunsNoTriggerAndNoView)
{
    const testing::ExpectSqlErrors sqlErrors; // it provokes failing statements
    Database db = *Database::open(path, OpenMode::untrustedFile);
    EXPECT_TRUE(db.execute("UPDATE t SET v = 0 WHERE id = 1"));
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM log"), 0);
    EXPECT_FALSE(db.prepare("SELECT COUNT(*) FROM t_view").ok());
    EXPECT_TRUE(db.execute("PRAGMA writable_schema = ON"));
    EXPECT_FALSE(db.execute("UPDATE sqlite_master SET sql = '' WHERE name = 't_log'"));

    Database trusted = *Database::open(path);
    // The same update in the default mode fires the trigger, so the log goes from 0 to 1.
    EXPECT_TRUE(trusted.execute("UPDATE t SET v = 0 WHERE id = 1"));
    EXPECT_EQ(trusted.count("SELECT COUNT(*) FROM log"), 1);
}

TEST_F(GuardedDatabaseTest, AValueIsReadInItsOwnStorageClass)
{
    Database db = *Database::open(path);
    Statement rows = db.prepare("SELECT v FROM t ORDER BY id");
    std::vector<SqlValue::Storage> values;
    while (rows.next()) {
        values.push_back(rows.value("v").storage());
    }
    ASSERT_EQ(values.size(), 4u);
    // std::get throws if the variant holds another type, so these lines check the storage class
    // along with the value.
    EXPECT_EQ(std::get<std::int64_t>(values[0]), 1);
    EXPECT_EQ(std::get<double>(values[1]), 2.5);
    EXPECT_EQ(std::get<std::string>(values[2]), "drei");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(values[3]));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(rows.value("v").storage())); // no current row
}

} // namespace
} // namespace olv
