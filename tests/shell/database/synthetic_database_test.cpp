/*
 * Generates recipe databases in a temporary directory and reads them back through Database, to
 * check row counts, references and that equal sizes give equal content.
 */
#include "dbgen/synthetic_database.h"
#include "platform/testing/temp_dir.h"
#include "shell/database/recipe_queries.h"
#include "support/database_fixture.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

TEST(SyntheticDatabaseTest, HasTheAskedSizeAndValidReferences)
{
    TempDir dir;
    const auto file = dir.path() / "large.sqlite";
    const auto outcome = generateSyntheticDatabase(file, {.recipes = 500, .lines = 2600, .stepsPerRecipe = 2});
    ASSERT_TRUE(outcome.ok) << outcome.error;
    Database db = *Database::open(file);
    EXPECT_EQ(countRecipes(db), 500);
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM olvapp_ingrediententry"), 2600);
    // 500 recipes with 2 steps each give 1000.
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM olvapp_cookingstep"), 1000);
    EXPECT_EQ(db.count("SELECT COUNT(DISTINCT category) FROM olvapp_recipe"), 10);
    // Counts offending lines: an ingredient or unit without a row of its own, or ingredient 9999,
    // which exists but must not turn up here.
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM olvapp_ingrediententry WHERE ingredient NOT IN "
                       "(SELECT uid FROM olvapp_ingredient) OR unit NOT IN (SELECT uid FROM olvapp_ingredientunit) "
                       "OR ingredient = 9999"),
              0);
    // A mentor of 0 needs no row in olvapp_mentor, so it is left out of the check.
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM olvapp_recipe WHERE mentor <> 0 AND mentor NOT IN "
                       "(SELECT uid FROM olvapp_mentor)"),
              0);
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM olvapp_ingredient WHERE uid = 9999 AND cat_store = 22"), 1);
}

TEST(SyntheticDatabaseTest, TheSameSizeGivesTheSameContent)
{
    TempDir dir;
    const SyntheticDatabaseSize size{.recipes = 50, .lines = 240, .stepsPerRecipe = 1};
    ASSERT_TRUE(generateSyntheticDatabase(dir.path() / "a.sqlite", size).ok);
    ASSERT_TRUE(generateSyntheticDatabase(dir.path() / "b.sqlite", size).ok);
    // The dumped content is compared, not the bytes of the files.
    EXPECT_EQ(testing::dumpContent(*Database::open(dir.path() / "a.sqlite")),
              testing::dumpContent(*Database::open(dir.path() / "b.sqlite")));
    // A size of zero recipes has to be reported as a failure.
    EXPECT_FALSE(generateSyntheticDatabase(dir.path() / "c.sqlite", {.recipes = 0}).ok);
}

} // namespace
} // namespace olv
