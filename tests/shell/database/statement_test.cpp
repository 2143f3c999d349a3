/*
 * Pins down how a database handle and its statements behave with values, missing rows and
 * failures. The statement tests share a small table whose rows cover SQLite's storage classes and
 * text that does or does not read as a number; each test gets a new file with it. The last two
 * tests open databases of their own to check creation, moving and closing. Trouble shows as a
 * missing value, 0 or false, which callers have to test for.
 */
#include "support/expect_sql_errors.h"
#include "platform/testing/temp_dir.h"
#include "shell/database/database.h"

#include <gtest/gtest.h>

#include <limits>

namespace olv {
namespace {

struct StatementTest : ::testing::Test {
    TempDir dir;
    Database db = *Database::open(dir.path() / "test.sqlite", OpenMode::createFile);

    void SetUp() override
    {
        // Column v has no declared type, so SQLite keeps the storage class that was inserted: '12'
        // stays text and 7 stays an integer.
        ASSERT_TRUE(db.runScript("CREATE TABLE t (id INTEGER PRIMARY KEY, v, label TEXT);"
                                 "INSERT INTO t (id, v, label) VALUES"
                                 " (1, 7, 'sieben'), (2, 2.5, ''), (3, NULL, NULL), (4, '12', 'zwölf'),"
                                 " (5, '', 'leer'), (6, '3.75', 'text'), (7, 'abc', 'wort'), (8, x'00', 'blob');")
                        .ok);
    }

    Statement row(int id) const
    {
        // The statement is returned standing on its row, so callers read columns without calling
        // next(). The alias makes the label column readable as `name`.
        Statement s = db.prepare("SELECT v, label AS name FROM t WHERE id = ?", {id});
        EXPECT_TRUE(s.next());
        return s;
    }
};

TEST_F(StatementTest, GettersReadEveryStorageClassWithoutGuessing)
{
    struct Case {
        int id;
        std::optional<std::int64_t> integer;
        std::optional<double> real;
        std::optional<std::string> text;
    };
    // A number is cut, not rounded, to an integer: 2.5 gives 2 and '3.75' gives 3. Text that is no
    // number yields no number but keeps its text, so '' is a value, unlike NULL. The blob has no
    // value for any of the three getters.
    const Case cases[] = {
        {1, 7, 7.0, "7"},
        {2, 2, 2.5, "2.5"},
        {3, std::nullopt, std::nullopt, std::nullopt},
        {4, 12, 12.0, "12"},
        {5, std::nullopt, std::nullopt, ""},
        {6, 3, 3.75, "3.75"},
        {7, std::nullopt, std::nullopt, "abc"},
        {8, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const Statement s = row(c.id);
        EXPECT_EQ(s.integer("v"), c.integer) << "row " << c.id;
        EXPECT_EQ(s.real("v"), c.real) << "row " << c.id;
        EXPECT_EQ(s.text("v"), c.text) << "row " << c.id;
    }
}

TEST_F(StatementTest, DefaultsStandInForNullAndUnknownColumns)
{
    const Statement nulls = row(3);
    EXPECT_EQ(nulls.integerOr("v", -1), -1);
    EXPECT_EQ(nulls.realOr("v", 0.5), 0.5);
    EXPECT_EQ(nulls.textOr("name", "keiner"), "keiner");
    EXPECT_EQ(nulls.textOr("no_such_column", "x"), "x");
    EXPECT_EQ(nulls.integer("label"), std::nullopt); // the alias hides the column name

    const Statement named = row(1);
    EXPECT_EQ(named.textOr("name", ""), "sieben");
}

TEST_F(StatementTest, NoRowMeansNoValues)
{
    Statement s = db.prepare("SELECT v FROM t WHERE id = 99");
    EXPECT_EQ(s.integer("v"), std::nullopt); // before stepping
    EXPECT_FALSE(s.next());
    EXPECT_EQ(s.text("v"), std::nullopt);
    EXPECT_EQ(s.integerAt(0), 0);
    // Reaching the end without a row is not an error.
    EXPECT_TRUE(s.ok());
}

TEST_F(StatementTest, CountReadsTheOnlyColumnByPosition)
{
    EXPECT_EQ(db.count("SELECT COUNT(id) FROM t"), 8);
    // Row 3 is the one that counts; the empty text in row 5 is not NULL.
    EXPECT_EQ(db.count("SELECT COUNT(id) FROM t WHERE v IS NULL"), 1);
    EXPECT_EQ(db.count("SELECT COUNT(id) FROM t WHERE id > ?", {100}), 0);
    EXPECT_EQ(db.count("SELECT id FROM t WHERE id > 100"), 0); // no row at all
    Statement s = db.prepare("SELECT 5");
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.integerAt(1), 0); // out of range
    EXPECT_EQ(s.integerAt(-1), 0);
}

TEST_F(StatementTest, BoundTextStaysText)
{
    const std::string typed = "x'); DROP TABLE t; --";
    // Pasted into the SQL, this text would end the quoted string and drop the table; bound, it is
    // stored character for character.
    ASSERT_TRUE(db.execute("INSERT INTO t (id, v, label) VALUES (?, ?, ?)", {20, 1, typed}));
    EXPECT_EQ(db.count("SELECT COUNT(id) FROM t WHERE label = ?", {typed}), 1);
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM sqlite_master WHERE name = 't'"), 1);
    ASSERT_TRUE(db.execute("INSERT INTO t (id, v, label) VALUES (?, ?, ?)", {21, nullptr, "Äpfel"}));
    Statement s = db.prepare("SELECT v, label FROM t WHERE id = 21");
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.text("v"), std::nullopt);
    EXPECT_EQ(s.text("label"), "Äpfel");
}

TEST_F(StatementTest, StatementsThatCannotRunYieldNothing)
{
    const testing::ExpectSqlErrors sqlErrors; // it provokes failing statements
    Statement missingTable = db.prepare("SELECT uid FROM no_such_table");
    EXPECT_FALSE(missingTable.ok());
    EXPECT_FALSE(missingTable.next());
    EXPECT_FALSE(db.execute("UPDATE t SET no_such_column = 1"));
    EXPECT_EQ(db.count("SELECT COUNT(uid) FROM no_such_table"), 0);
    // Parameters must match the statement's placeholders.
    EXPECT_FALSE(db.execute("UPDATE t SET v = ? WHERE id = ?", {1}));
    // SQLite reads an unbound placeholder as NULL, so without a check of the number of parameters
    // the update above would match no row and still report success.
    EXPECT_EQ(db.count("SELECT v FROM t WHERE id = 1"), 7);
    // A failing step (a constraint) leaves the statement failed.
    Statement duplicate = db.prepare("INSERT INTO t (id) VALUES (1)");
    EXPECT_FALSE(duplicate.run());
    EXPECT_FALSE(duplicate.ok());
}

TEST(DatabaseTest, ExistingFileModeNeverCreatesAFile)
{
    TempDir dir;
    const auto path = dir.path() / "missing.sqlite";
    EXPECT_FALSE(Database::open(path).has_value());
    EXPECT_FALSE(std::filesystem::exists(path));
    // The same path opens once the file has been created, from then on in the default mode too.
    EXPECT_TRUE(Database::open(path, OpenMode::createFile).has_value());
    EXPECT_TRUE(Database::open(path).has_value());
}

TEST(DatabaseTest, AClosedOrMovedFromHandleRunsNothing)
{
    const testing::ExpectSqlErrors sqlErrors; // it provokes failing statements
    TempDir dir;
    auto db = *Database::open(dir.path() / "a.sqlite", OpenMode::createFile);
    ASSERT_TRUE(db.execute("CREATE TABLE t (x)"));
    // Prepared before the move and destroyed after `moved`, because locals go in reverse order of
    // declaration.
    Statement outliving = db.prepare("SELECT COUNT(*) FROM t");
    Database moved = std::move(db);
    EXPECT_FALSE(db.isOpen());
    EXPECT_FALSE(db.execute("INSERT INTO t VALUES (1)"));
    EXPECT_FALSE(db.runScript("SELECT 1").ok);
    EXPECT_TRUE(moved.execute("INSERT INTO t VALUES (1)"));
    moved.close();
    EXPECT_FALSE(moved.isOpen());
    // The table holds one row by now, so the 0 comes from the closed handle.
    EXPECT_EQ(moved.count("SELECT COUNT(*) FROM t"), 0);
    // `outliving` is finalized after the close; the connection waits for it.
}

} // namespace
} // namespace olv
