/*
 * Checks the content of two built database files and one build that has to fail. The first three
 * tests share a fixture that reads the shipped file, and they run tables of queries: one compares
 * with exact numbers, one expects zero offending rows, one asks for a minimum. A new rule of these
 * kinds is therefore a new table row. The fourth test compares the newer file with the shipped
 * one, and the last builds a file from the catalog steps plus a step with an unknown ingredient
 * name.
 */
#include "dbbuild/database_sources.h"
#include "platform/testing/temp_dir.h"
#include "support/database_fixture.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

// Checks over the built files: the fixed ids and value conventions the app relies
// on, and content that reaches every branch of the screens that read it.
struct BuiltDatabaseTest : ::testing::Test {
    // GoogleTest makes a new fixture object for each test, so each has a connection of its own. It
    // is opened on the shipped file itself, not on a copy, so tests here must keep to reading. The
    // default open mode does not create files, so the file has to be built beforehand.
    Database shipped = *Database::open(testing::shippedDatabaseFile());

    // Yields the first column of the first row, so a query may also return a sum or a difference
    // instead of a row count.
    std::int64_t count(const char* sql) const { return shipped.count(sql); }
};

TEST_F(BuiltDatabaseTest, HoldsTheFixedIdsAndRows)
{
    struct Check {
        const char* what;
        const char* sql;
        // Compared for equality, so a surplus fails as well as a lack.
        std::int64_t expected;
    };
    // Ten matches of id and title show that the expected categories are there, and a total of ten
    // leaves no room for another. The sort order query gives 0 when each of the three columns is
    // filled and free of repeats; with 10 store categories and one repeated sort2 it gives 10 + 9
    // + 10 - 30 = -1. The lexicon query proves there is no gap, as 50 distinct integers from 1 to
    // 50 are all of them. The chef query names NULL itself, because length(NULL) would make the
    // condition NULL and hide the row.
    const Check checks[] = {
        {"the ten categories",
         "SELECT COUNT(*) FROM olvapp_recipecat WHERE (uid, title) IN (VALUES (1, 'Frühstück'), (2, 'Vorspeise'), "
         "(3, 'Hauptgericht'), (4, 'Beilage'), (5, 'Süßspeise'), (6, 'Gebackenes'), (7, 'Suppe'), "
         "(8, 'Partygericht'), (9, 'Salat'), (10, 'Getränk'))",
         10},
        {"no other category", "SELECT COUNT(*) FROM olvapp_recipecat", 10},
        {"row 9999",
         "SELECT COUNT(*) FROM olvapp_ingredient WHERE uid = 9999 AND title = 'Weitere Zutat' "
         "AND pl_title = 'Weitere Zutat' AND category = 29 AND cat_lex = 0 AND cat_store = 22 AND used = 0 "
         "AND suggest = 0 AND recipes_amount = 0",
         1},
        {"store category 22", "SELECT COUNT(*) FROM olvapp_storecat WHERE uid = 22", 1},
        {"no ingredient without a store category", "SELECT COUNT(*) FROM olvapp_ingredient WHERE cat_store = 0", 0},
        {"every store category exists",
         "SELECT COUNT(*) FROM olvapp_ingredient WHERE cat_store NOT IN (SELECT uid FROM olvapp_storecat)", 0},
        {"sort orders are complete",
         "SELECT COUNT(DISTINCT sort1) + COUNT(DISTINCT sort2) + COUNT(DISTINCT sort3) - 3 * COUNT(*) "
         "FROM olvapp_storecat",
         0},
        {"unit 2 shows amount, never its word", "SELECT COUNT(*) FROM olvapp_ingredientunit WHERE uid = 2 AND useamount = 1", 1},
        {"vague units 15, 20, 56",
         "SELECT COUNT(*) FROM olvapp_ingredientunit WHERE (uid, title) IN (VALUES (15, 'einige'), (20, 'etwas'), "
         "(56, 'viel')) AND useamount = 0 AND useunit = 1",
         3},
        {"unit 60 is no unit",
         "SELECT COUNT(*) FROM olvapp_ingredientunit WHERE uid = 60 AND useunit = 0 AND useamount = 1", 1},
        {"unit 67 shows neither", "SELECT COUNT(*) FROM olvapp_ingredientunit WHERE uid = 67 AND useamount = 0 AND useunit = 0", 1},
        {"another vague unit keeps its word",
         "SELECT COUNT(*) FROM olvapp_ingredientunit WHERE useamount = 0 AND useunit = 1 AND uid NOT IN (15, 20, 56)", 1},
        {"lexicon ids 1 to 50 all used",
         "SELECT COUNT(DISTINCT cat_lex) FROM olvapp_ingredient WHERE typeof(cat_lex) = 'integer' "
         "AND cat_lex BETWEEN 1 AND 50",
         50},
        {"no fresh or favorite column yet",
         "SELECT COUNT(*) FROM pragma_table_info('olvapp_recipe') WHERE name IN ('fresh', 'favorite')", 0},
        {"the four planner columns",
         "SELECT COUNT(*) FROM pragma_table_info('olvapp_ingrediententry') "
         "WHERE name IN ('amount_planner', 'title_add', 'onplanner', 'buy')",
         4},
        {"nothing on the planner yet",
         "SELECT (SELECT COUNT(*) FROM olvapp_recipe WHERE onplanner <> 0) + "
         "(SELECT COUNT(*) FROM olvapp_ingrediententry WHERE onplanner <> 0 OR buy <> 0 OR recipe = 0)",
         0},
        {"recipe 1 exists (the page's fallback)", "SELECT COUNT(*) FROM olvapp_recipe WHERE uid = 1", 1},
        // Long enough to say who the chef is, short enough for the chefs page.
        {"chef descriptions of 40 to 400 characters",
         "SELECT COUNT(*) FROM olvapp_mentor WHERE description IS NULL OR length(description) NOT BETWEEN 40 AND 400",
         0},
    };
    for (const auto& check : checks) {
        // EXPECT lets the loop go on after a mismatch, so one run lists each broken rule by its
        // label.
        EXPECT_EQ(count(check.sql), check.expected) << check.what;
    }
}

TEST_F(BuiltDatabaseTest, EveryReferenceResolves)
{
    // Each query counts offenders. A mentor of 0 stands for a recipe without a chef and is left
    // out of the mentor check. Recipes are tested in both directions: entries and steps must point
    // to a recipe, and a recipe needs at least one entry and one step. The duplicate title query
    // counts titles, not rows, so three ingredients of the same title add 1. The last query
    // recomputes recipes_amount, so moving a recipe to another chef without updating the stored
    // numbers is reported for both chefs.
    const char* dangling[] = {
        "SELECT COUNT(*) FROM olvapp_recipe WHERE category NOT BETWEEN 1 AND 10",
        "SELECT COUNT(*) FROM olvapp_recipe WHERE mentor <> 0 AND mentor NOT IN (SELECT uid FROM olvapp_mentor)",
        "SELECT COUNT(*) FROM olvapp_ingrediententry WHERE ingredient NOT IN (SELECT uid FROM olvapp_ingredient)",
        "SELECT COUNT(*) FROM olvapp_ingrediententry WHERE unit NOT IN (SELECT uid FROM olvapp_ingredientunit)",
        "SELECT COUNT(*) FROM olvapp_ingrediententry WHERE recipe NOT IN (SELECT uid FROM olvapp_recipe)",
        "SELECT COUNT(*) FROM olvapp_cookingstep WHERE recipe NOT IN (SELECT uid FROM olvapp_recipe)",
        "SELECT COUNT(*) FROM olvapp_recipe_spice_mm WHERE uid_foreign NOT IN (SELECT uid FROM olvapp_spice) "
        "OR uid_local NOT IN (SELECT uid FROM olvapp_recipe)",
        "SELECT COUNT(*) FROM olvapp_recipe WHERE uid NOT IN (SELECT recipe FROM olvapp_ingrediententry) "
        "OR uid NOT IN (SELECT recipe FROM olvapp_cookingstep)",
        "SELECT COUNT(*) FROM olvapp_recipe WHERE persons IS NULL OR persons < 1 OR portionen <> persons",
        "SELECT COUNT(*) FROM olvapp_ingredient WHERE title = '' OR pl_title = ''",
        "SELECT COUNT(*) FROM (SELECT title FROM olvapp_ingredient GROUP BY title HAVING COUNT(*) > 1)",
        "SELECT COUNT(*) FROM olvapp_mentor WHERE recipes_amount <> "
        "(SELECT COUNT(*) FROM olvapp_recipe WHERE mentor = olvapp_mentor.uid)",
    };
    for (const char* sql : dangling) {
        // A failed statement also counts as 0, so a misspelt column would satisfy this line; the
        // hook for unexpected SQL errors is what fails the test then. Do not put an
        // ExpectSqlErrors around this loop.
        EXPECT_EQ(count(sql), 0) << sql;
    }
}

// Guards against content edits that remove the last example of a case. The minimums are lower
// bounds, so recipes can be added without a change here.
TEST_F(BuiltDatabaseTest, ContentReachesEveryBranch)
{
    struct AtLeast {
        const char* what;
        const char* sql;
        std::int64_t minimum;
    };
    // Pairs are joined with a.ingredient < b.ingredient, so ingredients 5 and 9 of one recipe form
    // (5, 9) but not (9, 5) or (5, 5); triples add b < c. With flags of 0 and 1, main * suggest is
    // 1 when both are set, and its MIN is 1 when all three ingredients qualify. The query for one
    // person and many multiplies two counts, so 3 * 0 = 0 fails if one kind is missing. SQLite's
    // length() and substr() count characters in text, so an umlaut is one, which matters for the
    // exact length limits.
    const AtLeast checks[] = {
        {"recipes", "SELECT COUNT(*) FROM olvapp_recipe", 60},
        {"cat_lex 0", "SELECT COUNT(*) FROM olvapp_ingredient WHERE typeof(cat_lex) = 'integer' AND cat_lex = 0 AND uid <> 9999", 1},
        {"cat_lex ''", "SELECT COUNT(*) FROM olvapp_ingredient WHERE cat_lex = '' AND recipes_amount > 0", 1},
        {"cat_lex NULL", "SELECT COUNT(*) FROM olvapp_ingredient WHERE cat_lex IS NULL AND recipes_amount > 0", 1},
        {"cat_lex 51", "SELECT COUNT(*) FROM olvapp_ingredient WHERE cat_lex = 51 AND recipes_amount > 0", 1},
        {"ingredients", "SELECT COUNT(*) FROM olvapp_ingredient", 140},
        {"ingredients with a plural of their own", "SELECT COUNT(*) FROM olvapp_ingredient WHERE title <> pl_title", 50},
        {"chefs", "SELECT COUNT(*) FROM olvapp_mentor", 8},
        {"spices", "SELECT COUNT(*) FROM olvapp_spice", 10},
        {"store categories", "SELECT COUNT(*) FROM olvapp_storecat", 10},
        {"every category has recipes", "SELECT COUNT(DISTINCT category) FROM olvapp_recipe", 10},
        // Every category and every first choice holds several recipes; one recipe is
        // reached by a further choice.
        {"a category with one recipe after a first choice",
         "SELECT COUNT(*) FROM (SELECT e.ingredient FROM olvapp_ingrediententry e "
         "JOIN olvapp_recipe r ON r.uid = e.recipe JOIN olvapp_ingredient i ON i.uid = e.ingredient "
         "WHERE i.main = 1 AND i.suggest = 1 AND i.used = 1 GROUP BY e.ingredient, r.category "
         "HAVING COUNT(DISTINCT r.uid) = 1)",
         1},
        {"an ingredient of exactly one recipe of a category",
         "SELECT COUNT(*) FROM (SELECT e.ingredient FROM olvapp_ingrediententry e "
         "JOIN olvapp_recipe r ON r.uid = e.recipe GROUP BY e.ingredient, r.category HAVING COUNT(DISTINCT r.uid) = 1)",
         1},
        {"a searchable pair in exactly one recipe",
         "SELECT COUNT(*) FROM (SELECT a.ingredient, b.ingredient FROM olvapp_ingrediententry a "
         "JOIN olvapp_ingrediententry b ON a.recipe = b.recipe AND a.ingredient < b.ingredient "
         "JOIN olvapp_ingredient ia ON ia.uid = a.ingredient JOIN olvapp_ingredient ib ON ib.uid = b.ingredient "
         "WHERE ia.main = 1 AND ia.suggest = 1 AND ib.main = 1 AND ib.suggest = 1 GROUP BY a.ingredient, b.ingredient "
         "HAVING COUNT(DISTINCT a.recipe) = 1)",
         1},
        {"a searchable pair in two recipes",
         "SELECT COUNT(*) FROM (SELECT a.ingredient, b.ingredient FROM olvapp_ingrediententry a "
         "JOIN olvapp_ingrediententry b ON a.recipe = b.recipe AND a.ingredient < b.ingredient "
         "JOIN olvapp_ingredient ia ON ia.uid = a.ingredient JOIN olvapp_ingredient ib ON ib.uid = b.ingredient "
         "WHERE ia.main = 1 AND ib.main = 1 GROUP BY a.ingredient, b.ingredient HAVING COUNT(DISTINCT a.recipe) >= 2)",
         1},
        {"a searchable triple in two recipes",
         "SELECT COUNT(*) FROM (SELECT a.ingredient, b.ingredient, c.ingredient FROM olvapp_ingrediententry a "
         "JOIN olvapp_ingrediententry b ON b.recipe = a.recipe AND a.ingredient < b.ingredient "
         "JOIN olvapp_ingrediententry c ON c.recipe = a.recipe AND b.ingredient < c.ingredient "
         "WHERE (SELECT MIN(main * suggest) FROM olvapp_ingredient WHERE uid IN (a.ingredient, b.ingredient, "
         "c.ingredient)) = 1 GROUP BY 1, 2, 3 HAVING COUNT(DISTINCT a.recipe) >= 2)",
         1},
        {"staples the search does not offer",
         "SELECT COUNT(*) FROM olvapp_ingredient WHERE main = 0 AND recipes_amount > 0 AND uid <> 9999", 5},
        {"an ingredient the search filter drops although used",
         "SELECT COUNT(*) FROM olvapp_ingredient WHERE used = 1 AND (suggest = 0 OR main = 0)", 1},
        {"an ingredient only the planner suggests", "SELECT COUNT(*) FROM olvapp_ingredient WHERE used = 0 AND suggest = 1", 1},
        {"a recipe with one ingredient twice",
         "SELECT COUNT(*) FROM (SELECT recipe FROM olvapp_ingrediententry GROUP BY recipe, ingredient HAVING COUNT(*) > 1)", 1},
        {"amounts of 1000 and more", "SELECT COUNT(*) FROM olvapp_ingrediententry WHERE amount >= 1000", 2},
        {"amount 0.25", "SELECT COUNT(*) FROM olvapp_ingrediententry WHERE amount = 0.25", 1},
        {"amount 1.1", "SELECT COUNT(*) FROM olvapp_ingrediententry WHERE amount = 1.1", 1},
        {"amount 2.35", "SELECT COUNT(*) FROM olvapp_ingrediententry WHERE amount = 2.35", 1},
        {"every special unit in a recipe",
         "SELECT COUNT(DISTINCT unit) FROM olvapp_ingrediententry WHERE unit IN (2, 15, 20, 56, 60, 67)", 6},
        {"titles longer than 65", "SELECT COUNT(*) FROM olvapp_recipe WHERE length(title) > 65", 2},
        {"a title of exactly 65", "SELECT COUNT(*) FROM olvapp_recipe WHERE length(title) = 65", 1},
        {"a title of exactly 66", "SELECT COUNT(*) FROM olvapp_recipe WHERE length(title) = 66", 1},
        {"a title longer than 120", "SELECT COUNT(*) FROM olvapp_recipe WHERE length(title) > 120", 1},
        {"a title with a small first letter",
         "SELECT COUNT(*) FROM olvapp_recipe WHERE substr(title, 1, 1) BETWEEN 'a' AND 'z'", 1},
        {"titles with an umlaut first", "SELECT COUNT(*) FROM olvapp_recipe WHERE substr(title, 1, 1) IN ('Ä', 'Ü')", 2},
        {"recipes without a chef", "SELECT COUNT(*) FROM olvapp_recipe WHERE mentor = 0", 1},
        {"a chef with one recipe", "SELECT COUNT(*) FROM olvapp_mentor WHERE recipes_amount = 1", 1},
        {"a description of exactly 120", "SELECT COUNT(*) FROM olvapp_mentor WHERE length(description) = 120", 1},
        {"a description of exactly 121", "SELECT COUNT(*) FROM olvapp_mentor WHERE length(description) = 121", 1},
        {"a description of exactly 160", "SELECT COUNT(*) FROM olvapp_mentor WHERE length(description) = 160", 1},
        {"descriptions longer than 160", "SELECT COUNT(*) FROM olvapp_mentor WHERE length(description) > 160", 2},
        {"a last name with a small letter or umlaut first",
         "SELECT COUNT(*) FROM olvapp_mentor WHERE substr(lastname, 1, 1) NOT BETWEEN 'A' AND 'Z'", 2},
        {"a recipe without spices",
         "SELECT COUNT(*) FROM olvapp_recipe WHERE uid NOT IN (SELECT uid_local FROM olvapp_recipe_spice_mm)", 1},
        {"a recipe with a long spice list",
         "SELECT COUNT(*) FROM (SELECT uid_local FROM olvapp_recipe_spice_mm GROUP BY uid_local HAVING COUNT(*) >= 6)", 1},
        {"a recipe with ten steps or more",
         "SELECT COUNT(*) FROM (SELECT recipe FROM olvapp_cookingstep GROUP BY recipe HAVING COUNT(*) >= 10)", 1},
        {"recipes for one person and for many",
         "SELECT (SELECT COUNT(*) FROM olvapp_recipe WHERE persons = 1) * (SELECT COUNT(*) FROM olvapp_recipe "
         "WHERE persons >= 8)",
         1},
    };
    for (const auto& check : checks) {
        // A failed statement counts as 0 and misses the minimum, unlike in the zero checks above.
        EXPECT_GE(count(check.sql), check.minimum) << check.what;
    }
}

// The newer file must show several kinds of difference: recipes 69 to 73 are present, recipe 13 is
// gone and recipe 14 is altered. Edits to the build sources have to keep these uids.
TEST(NewerDatabaseTest, AddsRemovesAndChangesRecipesInTheServersForm)
{
    Database shipped = *Database::open(testing::shippedDatabaseFile());
    Database newer = *Database::open(newerDatabaseFile());
    // Recipe 13 is removed, so at least two others must have been added for the total to rise.
    EXPECT_GT(newer.count("SELECT COUNT(uid) FROM olvapp_recipe"), shipped.count("SELECT COUNT(uid) FROM olvapp_recipe"));
    EXPECT_EQ(newer.count("SELECT COUNT(*) FROM olvapp_recipe WHERE uid BETWEEN 69 AND 73"), 5);
    EXPECT_EQ(shipped.count("SELECT COUNT(*) FROM olvapp_recipe WHERE uid = 13"), 1);
    EXPECT_EQ(newer.count("SELECT COUNT(*) FROM olvapp_recipe WHERE uid = 13"), 0);
    // The removed recipe has to take its ingredient entries along, or they would point to no
    // recipe.
    EXPECT_EQ(newer.count("SELECT COUNT(*) FROM olvapp_ingrediententry WHERE recipe = 13"), 0);
    // SUM gives one row even if the ingredient stands in several lines, and count() reads that sum
    // as an integer.
    const char* nudelAmounts = "SELECT SUM(amount) FROM olvapp_ingrediententry WHERE recipe = 14 AND ingredient = 109";
    EXPECT_EQ(shipped.count(nudelAmounts), 400);
    EXPECT_EQ(newer.count(nudelAmounts), 500);
    EXPECT_EQ(newer.count("SELECT unit FROM olvapp_ingrediententry WHERE recipe = 14 AND ingredient = 74"), 17);
    // Content only: the app's own columns and row 9999 are missing, and one
    // ingredient has no store category.
    EXPECT_EQ(newer.count("SELECT COUNT(*) FROM pragma_table_info('olvapp_ingrediententry') "
                          "WHERE name IN ('amount_planner', 'title_add', 'onplanner', 'buy')"),
              0);
    // Row 9999 and the store category rule are demands on the shipped file: there exactly one such
    // row must exist and no ingredient may have cat_store 0, while here it is the reverse.
    EXPECT_EQ(newer.count("SELECT COUNT(*) FROM olvapp_ingredient WHERE uid = 9999"), 0);
    EXPECT_EQ(newer.count("SELECT COUNT(*) FROM olvapp_ingredient WHERE cat_store = 0"), 1);
}

// A recipe line refers to its ingredient by name. A name that the catalog lacks must stop the
// build with a message that contains it, and no half-filled file may stay behind.
TEST(DatabaseBuildTest, AnUnknownNameFailsTheBuildAndLeavesNoFile)
{
    const TempDir dir("olvapp-broken-build");
    const auto out = dir.path() / "olvapp-broken-build.sqlite";
    // The real catalog steps come first, so the appended step finds its tables and the ingredient
    // name is what goes wrong.
    std::vector<BuildStep> steps = catalogSteps(databaseSourceRoot());
    // The step hands back the outcome of its script, which is how the failure reaches
    // buildDatabaseFile.
    steps.push_back([](const Database& db) {
        return db.runScript("INSERT INTO olvapp_recipe (uid, title, category) VALUES (1, 'Test', 1);"
                            "INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES (1, 'Drachenfrucht', 'g', 1);");
    });
    const ScriptOutcome outcome = buildDatabaseFile(out, steps);
    EXPECT_FALSE(outcome.ok);
    // Looks for the name alone, so the rest of the wording may change.
    EXPECT_NE(outcome.error.find("Drachenfrucht"), std::string::npos) << outcome.error;
    EXPECT_FALSE(std::filesystem::exists(out));
}

} // namespace
} // namespace olv
