/*
 * Checks how a recipe page's data is read from the database, from the joined SQL rows up to the
 * scaling factor, without starting the app. The fixture builds a catalog database in a temporary
 * folder, migrates it and adds recipes 500 to 502, whose rows have gaps on purpose. The tests then
 * call the read functions with one of these uids and compare the returned structs. An absent
 * recipe or chef comes back as an empty optional, not as an error.
 */
#include "recipe/recipe_page_rows.h"

#include "platform/testing/temp_dir.h"
#include "shell/database/migrations.h"
#include "support/database_fixture.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

// The real catalog with a few recipes written for the case at hand.
struct RecipeRowsFixture : ::testing::Test {
    RecipeRowsFixture() : db(testing::makeCatalogDatabase(dir.path() / "rows.sqlite"))
    {
        EXPECT_TRUE(runStartUpMigration(db));
        // Recipe 500 holds the irregular rows: ingredient 8888 and unit 999 have no match, chef 99
        // is missing, and step 9002 is written before 9001 so that insertion order cannot pass for
        // uid order.
        testing::runFixtureScript(db, R"sql(
            INSERT INTO olvapp_recipe (uid, title, description, category, mentor, time, persons, portionen) VALUES
              (500, 'Resteauflauf', '', 3, 99, 40, NULL, NULL),
              (501, 'Ohne Kategorie', '', 77, 0, 10, 2, 2),
              (502, 'Für vier', 'Kurz', 2, 1, 15, 4, NULL);
            INSERT INTO olvapp_ingrediententry (recipe, ingredient, unit, amount) VALUES
              (500, 142, 6, 2), (500, 24, 60, 1), (500, 1, 60, 3), (500, 81, 60, 2),
              (500, 8888, 60, 1), (500, 24, 999, 1);
            INSERT INTO olvapp_recipe_spice_mm (uid_local, uid_foreign) VALUES (500, 5), (500, 1);
            INSERT INTO olvapp_cookingstep (uid, recipe, description) VALUES
              (9002, 500, 'Zweitens'), (9001, 500, 'Erstens'), (9003, 500, '');
        )sql");
    }

    // Must stay declared before db: members are built in this order and db's path comes from dir.
    // In reverse, the database is destroyed before its folder.
    TempDir dir;
    Database db;
};

// Six lines are inserted and two drop out in the joins, which leaves four. Byte order puts "Öl"
// last because "Ö" starts with 0xC3 in UTF-8, above "Z" at 0x5A.
TEST_F(RecipeRowsFixture, LinesInByteOrderOfTheSingularTitleWithInnerJoins)
{
    const std::vector<IngredientLineRow> lines = readIngredientLines(db, 500);
    std::vector<std::string> titles;
    for (const IngredientLineRow& line : lines) {
        titles.push_back(line.title_si);
    }
    // "Öl" after "Zwiebel"; the line without ingredient row and the one without unit row are gone.
    EXPECT_EQ(titles, (std::vector<std::string>{"Apfel", "Ei", "Zwiebel", "Öl"}));
    EXPECT_EQ(lines[0].lexid, "1");
    EXPECT_EQ(lines[0].title_pl, "Äpfel");
    EXPECT_EQ(lines[3].unitid, 6);
    EXPECT_EQ(lines[3].unit_si, "EL");
    EXPECT_EQ(lines[3].useamount, 1);
}

TEST_F(RecipeRowsFixture, SpicesByTitleStepsByUid)
{
    EXPECT_EQ(readSpiceTitles(db, 500), (std::vector<std::string>{"Salz", "Zimt"}));
    // A step with an empty description keeps its place, so the numbering of steps on the page is
    // not shifted.
    EXPECT_EQ(readStepTexts(db, 500), (std::vector<std::string>{"Erstens", "Zweitens", ""}));
}

TEST_F(RecipeRowsFixture, MissingRowsAndNullColumns)
{
    const RecipePageContent content = readRecipePageContent(db, 500);
    ASSERT_TRUE(content.recipe.has_value());
    EXPECT_EQ(content.recipe->description, "");
    EXPECT_EQ(content.recipe->mentor, 99);
    EXPECT_FALSE(content.chef.has_value()); // chef 99 has no row
    EXPECT_FALSE(content.recipe->persons.has_value());
    // With portionen and persons both NULL there is nothing to fall back on, so portions is 0.
    EXPECT_EQ(content.recipe->portions, 0);
    EXPECT_DOUBLE_EQ(pageFactor(*content.recipe), 1.0); // no persons: the base amounts
    EXPECT_EQ(content.recipe->category2, "HAUPTGERICHT");

    // Recipe 501 does have a row, but its category 77 does not resolve, and that alone leaves the
    // recipe empty.
    const RecipePageContent uncategorised = readRecipePageContent(db, 501);
    EXPECT_FALSE(uncategorised.recipe.has_value());
    EXPECT_TRUE(uncategorised.ingredients.empty());
    EXPECT_FALSE(readRecipePageRow(db, 12345).has_value());
}

TEST_F(RecipeRowsFixture, NullPortionsCountAsPersons)
{
    const RecipePageContent content = readRecipePageContent(db, 502);
    ASSERT_TRUE(content.recipe.has_value());
    // portionen is NULL, so the 4 persons stand in for it and the factor is 4 / 4 = 1.
    EXPECT_EQ(content.recipe->portions, 4);
    EXPECT_DOUBLE_EQ(pageFactor(*content.recipe), 1.0);
    ASSERT_TRUE(content.chef.has_value());
    EXPECT_EQ(content.chef->firstname, "Anna");
    EXPECT_EQ(content.recipe->favorite, 0);
    EXPECT_EQ(content.recipe->fresh, "0");

    // Zero persons cannot divide the 3 portions, so the factor stays 1 as it does for NULL.
    EXPECT_TRUE(db.execute("UPDATE olvapp_recipe SET persons = 0, portionen = 3, favorite = '1' WHERE uid = 502"));
    const RecipePageRow zeroPersons = *readRecipePageRow(db, 502);
    EXPECT_DOUBLE_EQ(pageFactor(zeroPersons), 1.0);
    EXPECT_EQ(zeroPersons.favorite, 1);
}

} // namespace
} // namespace olv
