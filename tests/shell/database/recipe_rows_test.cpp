/*
 * Checks the functions that change recipe rows and their ingredient entries: on and off the
 * planner, favourite, portions and scaling. Each test works on a new catalog database with four
 * small recipes, calls one or more of these functions and reads the tables back, mostly through
 * the fixture's helpers. After each test the fixture also checks two rules over the entries table:
 * nothing is to buy that is not on the planner, and the user's own entries, those with recipe 0,
 * are as before.
 */
#include "platform/testing/temp_dir.h"
#include "shell/database/migrations.h"
#include "shell/database/recipe_rows.h"
#include "support/database_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace olv {
namespace {

// Four recipes: one for 4 persons with three lines, one without lines, one written
// for 0 persons and one without a number of persons; and two own planner entries.
constexpr const char* fixtureRows = R"(
INSERT INTO olvapp_recipe (uid, title, category, mentor, time, persons, portionen) VALUES
  (1, 'Vier Personen', 3, 0, 10, 4, 4),
  (2, 'Ohne Zutaten', 3, 0, 5, 2, 2),
  (3, 'Null Personen', 3, 0, 5, 0, 0),
  (4, 'Personen fehlen', 3, 0, 5, NULL, NULL);
INSERT INTO recipe_line (recipe, ingredient, unit, amount) VALUES
  (1, 'Ei', '', 2),
  (1, 'Milch', 'ml', 250),
  (1, 'Mehl', 'g', 125.5),
  (3, 'Ei', '', 3),
  (4, 'Ei', '', 1);
INSERT INTO olvapp_ingrediententry (uid, recipe, ingredient, unit, amount, amount_planner, title_add, onplanner, buy)
VALUES (100, 0, 9999, 60, 2, 2, 'Kerzen', 1, 1),
       (101, 0, 81, 60, 6, 6, 'Eier', 1, 0);
)";

struct RecipeRowsTest : ::testing::Test {
    TempDir dir;
    // The initializer uses `dir`, so this member has to stay below it.
    Database db = testing::makeCatalogDatabase(dir.path() / "rows.sqlite");
    std::string ownEntriesBefore;

    void SetUp() override
    {
        testing::runFixtureScript(db, fixtureRows);
        // The migration runs on a table that already holds the four recipes, so it also has to
        // fill existing rows.
        EXPECT_TRUE(runStartUpMigration(db));
        ownEntriesBefore = ownEntries();
    }

    void TearDown() override
    {
        EXPECT_EQ(db.count("SELECT COUNT(uid) FROM olvapp_ingrediententry WHERE buy = 1 AND onplanner <> 1"), 0)
            << "an entry is to buy but not on the planner";
        EXPECT_EQ(ownEntries(), ownEntriesBefore) << "the user's own entries were touched";
    }

    std::string ownEntries() const
    {
        std::string rows;
        Statement s = db.prepare("SELECT uid, amount_planner, onplanner, buy FROM olvapp_ingrediententry "
                                 "WHERE recipe = 0 ORDER BY uid");
        while (s.next()) {
            rows += s.textOr("uid", "") + ":" + s.textOr("amount_planner", "") + ":" + s.textOr("onplanner", "") +
                    ":" + s.textOr("buy", "") + ";";
        }
        return rows;
    }

    std::int64_t recipeValue(std::int64_t uid, const char* column) const
    {
        // A column name cannot be bound as a parameter, so it is joined into the SQL and callers
        // pass literals. The result -1 stands for a missing row or a NULL.
        Statement s = db.prepare(std::string("SELECT ") + column + " AS value FROM olvapp_recipe WHERE uid = ?", {uid});
        return s.next() ? s.integerOr("value", -1) : -1;
    }

    std::vector<double> plannerAmounts(std::int64_t uid) const
    {
        std::vector<double> amounts;
        Statement s = db.prepare("SELECT amount_planner FROM olvapp_ingrediententry WHERE recipe = ? ORDER BY uid", {uid});
        while (s.next()) {
            amounts.push_back(s.realOr("amount_planner", -1));
        }
        return amounts;
    }

    std::int64_t entriesWhere(std::int64_t uid, const char* condition) const
    {
        return db.count(std::string("SELECT COUNT(uid) FROM olvapp_ingrediententry WHERE recipe = ? AND ") + condition,
                        {uid});
    }
};

TEST_F(RecipeRowsTest, PuttingOnMarksTheRecipeAndEveryEntryToBuy)
{
    // Starts with one entry on the planner but struck, to show that putting the recipe on sets buy
    // back to 1 for it too.
    EXPECT_TRUE(db.execute("UPDATE olvapp_ingrediententry SET onplanner = 1, buy = 0 WHERE recipe = 1 AND ingredient = 117"));
    EXPECT_TRUE(putRecipeOnPlanner(db, 1));
    EXPECT_EQ(recipeValue(1, "onplanner"), 1);
    EXPECT_EQ(entriesWhere(1, "onplanner = 1 AND buy = 1"), 3);
    EXPECT_EQ(countStruckEntries(db, 1), 0);
    EXPECT_EQ(recipeValue(2, "onplanner"), 0);
    EXPECT_EQ(entriesWhere(3, "onplanner = 0 AND buy = 0"), 1);
}

TEST_F(RecipeRowsTest, StruckEntriesAreCountedBeforeATakeOff)
{
    EXPECT_TRUE(putRecipeOnPlanner(db, 1));
    EXPECT_EQ(countStruckEntries(db, 1), 0);
    EXPECT_TRUE(db.execute("UPDATE olvapp_ingrediententry SET buy = 0 WHERE recipe = 1 AND ingredient = 65"));
    EXPECT_EQ(countStruckEntries(db, 1), 1);
    EXPECT_TRUE(takeRecipeOffPlanner(db, 1));
    EXPECT_EQ(recipeValue(1, "onplanner"), 0);
    EXPECT_EQ(entriesWhere(1, "onplanner = 0 AND buy = 0"), 3);
    // Off the planner every entry counts as struck.
    EXPECT_EQ(countStruckEntries(db, 1), 3);
}

TEST_F(RecipeRowsTest, ARecipeWithoutEntriesChangesOnlyItsRow)
{
    EXPECT_TRUE(putRecipeOnPlanner(db, 2));
    EXPECT_EQ(recipeValue(2, "onplanner"), 1);
    EXPECT_EQ(countStruckEntries(db, 2), 0);
    EXPECT_TRUE(takeRecipeOffPlanner(db, 2));
    EXPECT_EQ(recipeValue(2, "onplanner"), 0);
}

TEST_F(RecipeRowsTest, AFavouriteIsStoredAsTextAndFoundByNumber)
{
    EXPECT_TRUE(setRecipeFavorite(db, 1, true));
    Statement s = db.prepare("SELECT favorite, typeof(favorite) AS kind FROM olvapp_recipe WHERE uid = 1");
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.text("favorite"), "1");
    EXPECT_EQ(s.text("kind"), "text");
    EXPECT_EQ(s.integer("favorite"), 1);
    // The comparison with a number finds the text '1' because the column's text affinity is
    // applied to the 1 as well.
    EXPECT_EQ(db.count("SELECT COUNT(uid) FROM olvapp_recipe WHERE favorite = 1"), 1);
    EXPECT_TRUE(setRecipeFavorite(db, 1, false));
    EXPECT_EQ(db.count("SELECT COUNT(uid) FROM olvapp_recipe WHERE favorite = 1"), 0);
    // All four recipes hold '0' although three were never set here, so the value has to come from
    // the migration.
    EXPECT_EQ(db.count("SELECT COUNT(uid) FROM olvapp_recipe WHERE favorite = '0'"), 4);
}

TEST_F(RecipeRowsTest, ScalingAlwaysStartsFromTheBaseAmount)
{
    // Scaling from the planner amount would compound: three rounds of 1.5 would turn 2 eggs into
    // 6.75. From the base amount it stays at 2 * 1.5 = 3.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(scaleRecipeEntries(db, 1, 1.5));
    }
    EXPECT_EQ(plannerAmounts(1), (std::vector<double>{3, 375, 188.25}));
    EXPECT_TRUE(scaleRecipeEntries(db, 1, 1.0 / 3.0));
    const auto third = plannerAmounts(1);
    ASSERT_EQ(third.size(), 3u);
    // Multiplying by a rounded 1/3 can differ from the division in the last bits, hence the
    // comparison with a tolerance.
    EXPECT_DOUBLE_EQ(third[1], 250.0 / 3.0);
    EXPECT_EQ(plannerAmounts(3), (std::vector<double>{0})); // other recipes untouched
}

TEST_F(RecipeRowsTest, ChosenPortionsAreStoredAndScaled)
{
    EXPECT_TRUE(setRecipePortions(db, 1, 25, 4.0));
    EXPECT_EQ(recipeValue(1, "portionen"), 25);
    // The factor is 25 / 4 = 6.25, so 2 becomes 12.5, 250 becomes 1562.5 and 125.5 becomes
    // 784.375.
    EXPECT_EQ(plannerAmounts(1), (std::vector<double>{12.5, 1562.5, 784.375}));

    struct Ignored {
        const char* what;
        std::optional<std::int64_t> portions;
    };
    for (const auto& ignored : {Ignored{"missing", std::nullopt}, Ignored{"zero", 0}, Ignored{"negative", -2}}) {
        // An unusable number of portions still reports success but leaves both the stored 25 and
        // the amounts alone.
        EXPECT_TRUE(setRecipePortions(db, 1, ignored.portions, 4.0));
        EXPECT_EQ(recipeValue(1, "portionen"), 25) << ignored.what;
        EXPECT_EQ(plannerAmounts(1), (std::vector<double>{12.5, 1562.5, 784.375})) << ignored.what;
    }
}

TEST_F(RecipeRowsTest, WithoutUsablePersonsTheEntriesAreScaledByOne)
{
    // Persons of 0 would make the factor 2 / 0, so 1 is used and the amount stays 3; the chosen
    // portions are stored all the same.
    EXPECT_TRUE(setRecipePortions(db, 3, 2, 0.0));
    EXPECT_EQ(recipeValue(3, "portionen"), 2);
    EXPECT_EQ(plannerAmounts(3), (std::vector<double>{3}));

    EXPECT_TRUE(setRecipePortions(db, 4, 3, std::nullopt));
    EXPECT_EQ(recipeValue(4, "portionen"), 3);
    EXPECT_EQ(plannerAmounts(4), (std::vector<double>{1}));

    // A caller that divided by 0 itself.
    for (const double factor : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                                -std::numeric_limits<double>::infinity()}) {
        // Reset to 0 first, so the 3 below shows that the call wrote the base amount times 1 and
        // did not just skip the update.
        EXPECT_TRUE(db.execute("UPDATE olvapp_ingrediententry SET amount_planner = 0 WHERE recipe = 3"));
        EXPECT_TRUE(scaleRecipeEntries(db, 3, factor));
        EXPECT_EQ(plannerAmounts(3), (std::vector<double>{3}));
    }
    // SQLite stores NaN as NULL, and an infinity exceeds 1e300, so either would be counted here,
    // whichever entry holds it.
    EXPECT_EQ(db.count("SELECT COUNT(uid) FROM olvapp_ingrediententry WHERE amount_planner IS NULL "
                       "OR abs(amount_planner) > 1e300"),
              0);
}

} // namespace
} // namespace olv
