/*
 * Checks the recipe count, the list of fresh recipes and the title order against real content. The
 * fixture copies the shipped database into a directory of its own for each test, so a test may
 * rename a table, migrate or mark rows without touching the shipped file. What reads or writes
 * `fresh` needs the start-up migration first, because the copy arrives without that column.
 */
#include "support/expect_sql_errors.h"
#include "platform/testing/temp_dir.h"
#include "shell/database/migrations.h"
#include "shell/database/recipe_queries.h"
#include "support/database_fixture.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

namespace fs = std::filesystem;

struct ShippedCopyTest : ::testing::Test {
    TempDir dir;
    // Declared after `dir`, so the connection is destroyed before the directory object.
    Database db;

    void SetUp() override
    {
        fs::copy_file(testing::shippedDatabaseFile(), dir.path() / "copy.sqlite");
        db = *Database::open(dir.path() / "copy.sqlite");
    }

    std::vector<std::string> titles(const std::string& sql) const
    {
        std::vector<std::string> result;
        Statement s = db.prepare(sql);
        while (s.next()) {
            result.push_back(s.textOr("title", ""));
        }
        return result;
    }
};

TEST_F(ShippedCopyTest, CountsEveryRecipe)
{
    const testing::ExpectSqlErrors sqlErrors; // it provokes failing statements
    EXPECT_EQ(countRecipes(db), db.count("SELECT COUNT(*) FROM olvapp_recipe"));
    EXPECT_GE(countRecipes(db), 60);
    // With the table renamed the count query fails, and the caller gets 0 instead of an error.
    EXPECT_TRUE(db.execute("ALTER TABLE olvapp_recipe RENAME TO gone"));
    EXPECT_EQ(countRecipes(db), 0);
}

TEST_F(ShippedCopyTest, FreshListIsEmptyWithoutTheColumnOrWithoutMarks)
{
    const testing::ExpectSqlErrors sqlErrors; // it provokes failing statements
    EXPECT_EQ(getFreshRecipeList(db).freshRecipeListAmount, 0); // no `fresh` column yet
    EXPECT_TRUE(runStartUpMigration(db));
    const FreshRecipeList fresh = getFreshRecipeList(db);
    EXPECT_TRUE(fresh.freshRecipeList.empty());
    EXPECT_EQ(fresh.freshRecipeListAmount, 0);
}

TEST_F(ShippedCopyTest, TitlesSortInByteOrder)
{
    // Capitals first, then small letters, then umlauts: the database's own order.
    const auto all = titles("SELECT title FROM olvapp_recipe ORDER BY title");
    // Guards the `all.end() - 5` below, which would be out of range with fewer rows.
    ASSERT_GE(all.size(), 5u);
    const std::vector<std::string> tail(all.end() - 5, all.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"Zucchiniröllchen mit Feta und Minze", "Zwiebelkuchen vom Blech",
                                              "pikante Brotchips mit Kräuterquark", "Äpfel im Blätterteigmantel",
                                              "Überbackene Brötchen mit Schinken und Käse"}));
    const auto ingredients = titles("SELECT title FROM olvapp_ingredient ORDER BY title");
    EXPECT_EQ(ingredients.back(), "Öl");

    EXPECT_TRUE(runStartUpMigration(db));
    EXPECT_TRUE(db.execute("UPDATE olvapp_recipe SET fresh = 1 WHERE uid IN (1, 43, 44, 57, 58)"));
    const FreshRecipeList fresh = getFreshRecipeList(db);
    // The uids are marked in ascending order but come back as 1, 44, 58, 43, 57, so the list does
    // not follow uid.
    EXPECT_EQ(fresh.freshRecipeList, (std::vector<std::int64_t>{1, 44, 58, 43, 57}));
    EXPECT_EQ(fresh.freshRecipeListAmount, 5);
}

} // namespace
} // namespace olv
