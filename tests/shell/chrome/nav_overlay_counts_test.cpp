/*
 * Checks the subtitle and count text of the overlay menu's entries. The first tests call the text
 * functions directly with plain numbers or a hand-filled navigation state. The fixture tests go
 * the longer way: they write flags and entries into a small database, have readNavOverlayCounts
 * query it, and compare the texts that come out. Expected shopping counts therefore also pin how
 * entries are grouped into items.
 */
#include "platform/testing/temp_dir.h"
#include "shell/chrome/nav_overlay_counts.h"
#include "shell/database/migrations.h"
#include "support/database_fixture.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

TEST(NavOverlayCounts, RecipesEntryShowsTheTotalOrTheNewRecipesAndTheCurrentResult)
{
    struct Case {
        int available, fresh, result;
        EntryCount shown;
    };
    // Fresh recipes win over the total in the subtitle, but the count is the size of the current
    // result. A zero is not written out: the subtitle drops its number and the count becomes a
    // star.
    const Case cases[] = {
        {230, 0, 230, {"230 Rezepte insgesamt", "230"}},
        {0, 0, 0, {"Rezepte insgesamt", "*"}},
        {240, 10, 3, {"davon 10 neu", "3"}},
        {240, 0, 1, {"240 Rezepte insgesamt", "1"}},
    };
    for (const Case& c : cases) {
        NavigationState state(320.0f);
        state.amountAvailRecipe = c.available;
        state.freshRecipeListAmount = c.fresh;
        state.searchRecipeAmount = c.result;
        EXPECT_EQ(recipesEntryCount(state), c.shown) << c.available << "/" << c.fresh << "/" << c.result;
    }
}

TEST(NavOverlayCounts, ChefsAndFavourites)
{
    NavigationState state(320.0f);
    EXPECT_EQ(chefsEntryCount(state), (EntryCount{"Sterneköche und andere", ""}));
    state.amountAvailMentor = 12;
    EXPECT_EQ(chefsEntryCount(state), (EntryCount{"12 Sterneköche und andere", ""}));
    EXPECT_EQ(favoritesEntryCount(0), (EntryCount{"noch keine Lieblingsrezepte", ""}));
    EXPECT_EQ(favoritesEntryCount(4), (EntryCount{"Deine Lieblingsrezepte", "4"}));
}

TEST(NavOverlayCounts, PlannerByRecipesAndOwnEntries)
{
    struct Case {
        int recipes, own;
        EntryCount shown;
    };
    // The count holds recipes only. Own entries show in the words alone, as one or as several, so
    // 4 recipes with 7 own entries still count 4.
    const Case cases[] = {
        {1, 0, {"1 Rezept", "1"}},
        {3, 0, {"3 Rezepte", "3"}},
        {1, 1, {"1 Rezept und eine weitere Zutat", "1"}},
        {2, 1, {"2 Rezepte und eine weitere Zutat", "2"}},
        {1, 2, {"1 Rezept und weitere Zutaten", "1"}},
        {4, 7, {"4 Rezepte und weitere Zutaten", "4"}},
        {0, 1, {"Eine weitere Zutat", ""}},
        {0, 2, {"Weitere Zutaten", ""}},
        {0, 0, {"ist leer", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plannerEntryCount(c.recipes, c.own), c.shown) << c.recipes << " recipes, " << c.own << " own";
    }
}

TEST(NavOverlayCounts, ShoppingItems)
{
    EXPECT_EQ(shoppingEntryCount(0), (EntryCount{"ist leer", ""}));
    EXPECT_EQ(shoppingEntryCount(1), (EntryCount{"1 Zutat", "1"}));
    EXPECT_EQ(shoppingEntryCount(5), (EntryCount{"5 Zutaten", "5"}));
}

// Recipes 1 to 3, the user's state in their flags and entries.
struct CountsDatabase : ::testing::Test {
    // The database file lies in this directory, so dir must be declared first: it is then built
    // before db and destroyed after it.
    TempDir dir;
    Database db = testing::makeCatalogDatabase(dir.path() / "counts.sqlite");
    NavigationState state{320.0f};

    void SetUp() override
    {
        testing::runFixtureScript(db, R"(
INSERT INTO olvapp_recipe (uid, title, category, persons, portionen) VALUES
  (1, 'Apfelkuchen', 6, 4, 4), (2, 'Brotsuppe', 7, 2, 2), (3, 'Kartoffelsalat', 9, 4, 4);)");
        EXPECT_TRUE(runStartUpMigration(db));
    }

    // Takes one or more bracketed rows in the column order of the statement below, without the
    // closing semicolon. Recipe 0 marks an entry of the user's own.
    void entries(const std::string& values)
    {
        testing::runFixtureScript(
            db, "INSERT INTO olvapp_ingrediententry (uid, recipe, ingredient, unit, amount, title_add, onplanner, buy) "
                "VALUES " + values + ";");
    }

    // Queries the database at each call, so a test can change rows and ask again.
    NavOverlayCounts counts() const { return readNavOverlayCounts(state, &db); }
};

TEST_F(CountsDatabase, WithoutUserStateEverythingIsEmpty)
{
    const NavOverlayCounts c = counts();
    EXPECT_FALSE(c.hasFavorites);
    EXPECT_EQ(c.favoriteRecipeListAmount, 0);
    EXPECT_EQ(c.favorites, (EntryCount{"noch keine Lieblingsrezepte", ""}));
    EXPECT_EQ(c.planner, (EntryCount{"ist leer", ""}));
    EXPECT_EQ(c.shopping, (EntryCount{"ist leer", ""}));
}

TEST_F(CountsDatabase, WithoutADatabaseTheCountsAreThoseOfAnEmptyOne)
{
    const NavOverlayCounts c = readNavOverlayCounts(state, nullptr);
    EXPECT_EQ(c.planner, (EntryCount{"ist leer", ""}));
    EXPECT_EQ(c.shopping, (EntryCount{"ist leer", ""}));
    EXPECT_FALSE(c.hasFavorites);
}

TEST_F(CountsDatabase, FavouritesAreTheRecipesMarkedOne)
{
    // Recipe 2 stays unmarked, so a count of all recipes would give 3 and fail.
    EXPECT_TRUE(db.execute("UPDATE olvapp_recipe SET favorite = '1' WHERE uid IN (1, 3)"));
    const NavOverlayCounts c = counts();
    EXPECT_TRUE(c.hasFavorites);
    EXPECT_EQ(c.favoriteRecipeListAmount, 2);
    EXPECT_EQ(c.favorites, (EntryCount{"Deine Lieblingsrezepte", "2"}));
}

TEST_F(CountsDatabase, PlannerCountsRecipesAndOwnEntriesStruckOrNot)
{
    EXPECT_TRUE(db.execute("UPDATE olvapp_recipe SET onplanner = 1 WHERE uid = 2"));
    // Entries 20 and 21 are the two own ones, with buy at 0 and at 1. Entry 10 belongs to recipe 2
    // and is covered by that recipe's flag, and entry 22 is not on the planner. That makes one
    // recipe and two own entries.
    entries("(10, 2, 81, 60, 2, '', 1, 1), (20, 0, 81, 60, 6, 'Äpfel', 1, 0), (21, 0, 9999, 60, 1, 'Kerzen', 1, 1), "
            "(22, 0, 40, 3, 500, 'Mehl', 0, 0)");
    EXPECT_EQ(counts().planner, (EntryCount{"1 Rezept und weitere Zutaten", "1"}));

    // Entry 10 is still on the planner, yet with its recipe's flag cleared it counts neither as a
    // recipe nor as an own entry. Only entry 20 is left.
    EXPECT_TRUE(db.execute("UPDATE olvapp_recipe SET onplanner = 0"));
    EXPECT_TRUE(db.execute("DELETE FROM olvapp_ingrediententry WHERE uid = 21"));
    EXPECT_EQ(counts().planner, (EntryCount{"Eine weitere Zutat", ""}));
}

TEST_F(CountsDatabase, TwoRecipesEntriesOfOneIngredientAndUnitAreOneItem)
{
    entries("(10, 1, 81, 60, 2, '', 1, 1), (11, 2, 81, 60, 3, '', 1, 1)");
    EXPECT_EQ(counts().shopping, (EntryCount{"1 Zutat", "1"}));
}

TEST_F(CountsDatabase, OneIngredientInTwoUnitsIsTwoItems)
{
    entries("(10, 1, 81, 60, 2, '', 1, 1), (11, 2, 81, 3, 300, '', 1, 1)");
    EXPECT_EQ(counts().shopping, (EntryCount{"2 Zutaten", "2"}));
}

TEST_F(CountsDatabase, TwoFreeTextEntriesWithTheSameTextAndUnitAreOneItem)
{
    // Free text entries share the ingredient number 9999, so the text has to tell them apart. The
    // differing amounts 1 and 2 do not split the candles into two items.
    entries("(20, 0, 9999, 60, 1, 'Kerzen', 1, 1), (21, 0, 9999, 60, 2, 'Kerzen', 1, 1), "
            "(22, 0, 9999, 60, 2, 'Servietten', 1, 1)");
    EXPECT_EQ(counts().shopping, (EntryCount{"2 Zutaten", "2"}));
}

TEST_F(CountsDatabase, OnlyNeighboursAreComparedSoTheOwnEntrySortedAfterBothUnitsCountsAgain)
{
    // Recipe entries in unit 3 and in unit 60, and the user's own entry in unit 3,
    // whose text sorts it after both.
    entries("(10, 1, 81, 3, 200, '', 1, 1), (11, 2, 81, 60, 2, '', 1, 1), (20, 0, 81, 3, 100, 'Äpfel', 1, 1)");
    // Read in the order unit 3, unit 60, unit 3, each entry differs from the one before it. All
    // three count, although there are only two pairs of ingredient and unit.
    EXPECT_EQ(counts().shopping, (EntryCount{"3 Zutaten", "3"}));
}

TEST_F(CountsDatabase, OnlyEntriesOnThePlannerAndStillToBuyAreShopping)
{
    // Entry 10 is on the planner but no longer to buy, entry 11 is neither, and only entry 12 has
    // both flags.
    entries("(10, 1, 81, 60, 2, '', 1, 0), (11, 2, 40, 3, 300, '', 0, 0), (12, 3, 55, 3, 300, '', 1, 1)");
    EXPECT_EQ(counts().shopping, (EntryCount{"1 Zutat", "1"}));
}

TEST_F(CountsDatabase, NullColumnsAreReadSafely)
{
    // The table is built anew with columns that accept NULL. Entries 10 and 11 agree in their
    // missing ingredient and unit and merge into one item; entry 12 has an ingredient number and
    // makes the second.
    testing::runFixtureScript(db, R"(
DROP TABLE olvapp_ingrediententry;
CREATE TABLE olvapp_ingrediententry (uid INTEGER PRIMARY KEY, recipe int, ingredient int, unit int, amount float,
  amount_planner float, title_add varchar(255), onplanner int, buy int);
INSERT INTO olvapp_ingrediententry VALUES (10, 1, NULL, NULL, 1, 1, NULL, 1, 1), (11, 2, NULL, NULL, 1, 1, NULL, 1, 1),
  (12, 0, 9999, 60, 1, 1, NULL, 1, 1);)");
    EXPECT_EQ(counts().shopping, (EntryCount{"2 Zutaten", "2"}));
}

} // namespace
} // namespace olv
