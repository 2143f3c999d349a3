/*
 * Runs the search calculation without the app, on a small catalogue database in a temporary
 * folder. The four slots in the navigation state are the input: getSearchPattern reduces them to a
 * number of ingredients and a category flag, and the list methods turn pattern and slots into SQL
 * and write recipes, ingredients and categories back into the same state. The pattern is kept
 * between calls, so it has to be computed again after each change of the slots. The last tests
 * look at the statements themselves, at their query plans and their bound values.
 */
#include "platform/testing/temp_dir.h"
#include "search/calculation/search_calculation.h"
#include "shell/database/migrations.h"
#include "shell/navigation/navigation_state.h"
#include "support/database_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace olv {
namespace {

// Five recipes in four categories. Apfel appears twice in the Obstsalat; Erdbeere
// carries a stale `used` 0, Zwiebel is no main ingredient, Quitte and the planner's
// own Banane and Kartoffel lines (recipe 0) belong to no recipe.
constexpr const char* fixtureRows = R"(
INSERT INTO olvapp_recipe (uid, title, category, mentor, time, persons, portionen) VALUES
  (1, 'Apfelkuchen', 6, 0, 60, 4, 4),
  (2, 'Bratkartoffeln', 3, 0, 30, 2, 2),
  (3, 'Obstsalat', 9, 0, 10, 2, 2),
  (4, 'Apfelpfannkuchen', 6, 0, 20, 2, 2),
  (5, 'Kartoffelsuppe', 7, 0, 40, 4, 4);
INSERT INTO olvapp_ingrediententry (recipe, ingredient, unit, amount) VALUES
  (1, 1, 60, 3), (1, 65, 15, 200), (1, 4, 60, 5),
  (2, 21, 60, 6), (2, 24, 60, 1), (2, 65, 15, 50),
  (3, 1, 60, 1), (3, 2, 60, 2), (3, 3, 60, 1), (3, 1, 60, 1),
  (4, 1, 60, 2), (4, 65, 15, 250),
  (5, 21, 60, 8), (5, 65, 15, 100), (5, 24, 60, 1),
  (0, 20, 60, 2), (0, 2, 60, 3), (0, 21, 60, 4);
UPDATE olvapp_ingredient SET used = CASE WHEN uid IN (1, 2, 3, 20, 21, 24, 65) THEN 1 ELSE 0 END;
)";

// These uids have to agree with the fixture rows above and with the catalogue's own ingredients
// and categories.
constexpr int Apfel = 1, Banane = 2, Birne = 3, Erdbeere = 4, Quitte = 20, Kartoffel = 21, Milch = 65;
constexpr int Hauptgericht = 3, Gebackenes = 6, Suppe = 7, Salat = 9;

// Fills three ingredient slots and, as the fourth, the category slot. A 0 leaves a slot as it is
// at the start, which also allows gaps, such as slot 2 filled while slot 1 is free.
SearchButtonParams slotsHolding(int u1, int u2, int u3, int cat)
{
    SearchButtonParams slots = initialSearchButtonParams();
    const int uids[4] = {u1, u2, u3, cat};
    for (std::size_t k = 0; k < 4; ++k) {
        if (uids[k] != 0) {
            slots[k] = {SlotState::chosen, uids[k], "x"};
        }
    }
    return slots;
}

struct SearchCalculationTest : ::testing::Test {
    // The order of the members matters: the database file lies in the folder, and the calculation
    // refers to database and state, so each is built after what it needs and destroyed before it.
    TempDir dir;
    Database db = testing::makeCatalogDatabase(dir.path() / "search.sqlite");
    NavigationState state{320.0f};
    SearchCalculation search{db, state};

    void SetUp() override
    {
        // The rows go in before the migration, so that it runs over a filled catalogue.
        testing::runFixtureScript(db, fixtureRows);
        EXPECT_TRUE(runStartUpMigration(db));
    }

    void runAll()
    {
        // The pattern comes first, because the three list methods below work with the one computed
        // last.
        search.getSearchPattern();
        search.getRecipeList();
        search.getIngredChoiceList();
        search.getCatChoiceList();
    }

    std::vector<std::int64_t> ingredientUids() const
    {
        std::vector<std::int64_t> uids;
        for (const IngredientChoice& c : state.searchIngredList) {
            uids.push_back(c.uid);
        }
        return uids;
    }
    std::vector<std::int64_t> categoryUids() const
    {
        std::vector<std::int64_t> uids;
        for (const CategoryChoice& c : state.searchCatList) {
            uids.push_back(c.uid);
        }
        return uids;
    }
};

// One filling of the slots with all it should lead to. The pattern holds the number of ingredients
// that count and whether a category is chosen: Apfel with Salat gives {1, true}.
struct SlotFilling {
    const char* what;
    SearchButtonParams slots;
    SearchPattern pattern;
    std::vector<std::int64_t> recipes;
    std::vector<std::int64_t> ingredients;
    std::optional<std::vector<std::int64_t>> categories; // none: the category slot holds one
};

// Recipes are expected by title: 1, 4, 2, 5, 3 stands for Apfelkuchen, Apfelpfannkuchen,
// Bratkartoffeln, Kartoffelsuppe, Obstsalat. Ingredients offered next are those of the recipes
// found, without the ones already chosen in the first two slots.
TEST_F(SearchCalculationTest, SlotFillingsGiveTheirRecipesAndRemainingChoices)
{
    // Two cases need the fixture to understand. Kartoffel and Milch meet in recipes 2 and 5, which
    // also share Zwiebel, but that is no main ingredient, so no third choice is left. Erdbeere is
    // offered with a category alone and missing with nothing chosen, because only the latter asks
    // for the `used` flag.
    const std::vector<SlotFilling> cases{
        {"nothing", slotsHolding(0, 0, 0, 0), {0, false}, {1, 4, 2, 5, 3}, {Apfel, Banane, Birne, Kartoffel, Milch},
         std::vector<std::int64_t>{Gebackenes, Hauptgericht, Salat, Suppe}},
        {"a category alone: no flag filter", slotsHolding(0, 0, 0, Gebackenes), {0, true}, {1, 4},
         {Apfel, Erdbeere, Milch}, std::nullopt},
        {"one ingredient, listed once per recipe", slotsHolding(Apfel, 0, 0, 0), {1, false}, {1, 4, 3},
         {Banane, Birne, Milch}, std::vector<std::int64_t>{Gebackenes, Salat}},
        {"one ingredient and a category", slotsHolding(Apfel, 0, 0, Salat), {1, true}, {3}, {Banane, Birne},
         std::nullopt},
        {"own planner lines offer nothing", slotsHolding(Banane, 0, 0, 0), {1, false}, {3}, {Apfel, Birne},
         std::vector<std::int64_t>{Salat}},
        {"two ingredients", slotsHolding(Apfel, Banane, 0, 0), {2, false}, {3}, {Birne},
         std::vector<std::int64_t>{Salat}},
        {"two ingredients with no third choice", slotsHolding(Kartoffel, Milch, 0, 0), {2, false}, {2, 5}, {},
         std::vector<std::int64_t>{Hauptgericht, Suppe}},
        {"three: choices from the first two", slotsHolding(Apfel, Banane, Birne, 0), {3, false}, {3}, {Birne},
         std::vector<std::int64_t>{Salat}},
        {"slot 2 without slot 1 counts nothing", slotsHolding(0, Apfel, 0, 0), {0, false}, {1, 4, 2, 5, 3},
         {Apfel, Banane, Birne, Kartoffel, Milch}, std::vector<std::int64_t>{Gebackenes, Hauptgericht, Salat, Suppe}},
        {"an ingredient of no recipe", slotsHolding(Quitte, 0, 0, 0), {1, false}, {}, {}, std::vector<std::int64_t>{}},
    };
    for (const SlotFilling& c : cases) {
        SCOPED_TRACE(c.what);
        state.searchButtonParams = c.slots;
        // A marker that no query returns: it has to vanish where categories are calculated and to
        // survive where the category slot is filled.
        state.searchCatList = std::vector<CategoryChoice>{{99, "vorher"}};
        runAll();
        EXPECT_EQ(search.pattern(), c.pattern);
        EXPECT_EQ(state.searchRecipeList.items(), c.recipes);
        EXPECT_EQ(state.searchRecipeAmount, static_cast<int>(c.recipes.size()));
        // Without any recipe both ids are expected to be 0, so nothing from the case before
        // remains.
        const std::int64_t first = c.recipes.empty() ? 0 : c.recipes.front();
        EXPECT_EQ(state.recipeResultListID, first);
        EXPECT_EQ(state.lastViewedRecipeID, first);
        EXPECT_EQ(ingredientUids(), c.ingredients);
        EXPECT_EQ(state.searchIngredAmount, static_cast<int>(c.ingredients.size()));
        if (c.categories) {
            EXPECT_EQ(categoryUids(), *c.categories);
            EXPECT_EQ(state.searchCatAmount, static_cast<int>(c.categories->size()));
        } else {
            EXPECT_EQ(categoryUids(), std::vector<std::int64_t>{99}) << "the category list is kept";
            // The amount is written even though the list is kept: the first case left 4 here, and
            // the second already expects 1.
            EXPECT_EQ(state.searchCatAmount, 1);
        }
    }
}

TEST_F(SearchCalculationTest, ChoicesShowPluralTitlesAndTheFirstCategoryTitle)
{
    runAll();
    ASSERT_FALSE(state.searchIngredList.empty());
    // The choice stands first although "Äpfel" would sort behind all the others by its bytes.
    EXPECT_EQ(state.searchIngredList.items().front(), (IngredientChoice{Apfel, "Äpfel"}));
    EXPECT_EQ(state.searchCatTitle, "Gebackenes");

    state.searchButtonParams = slotsHolding(Kartoffel, 0, 0, 0);
    runAll();
    EXPECT_EQ(state.searchCatTitle, "Hauptgericht");

    state.searchButtonParams = slotsHolding(Quitte, 0, 0, 0);
    runAll();
    EXPECT_EQ(state.searchCatAmount, 0);
    EXPECT_EQ(state.searchCatTitle, "Hauptgericht") << "kept without rows";
}

TEST_F(SearchCalculationTest, ListsUseThePatternOfTheLastGetSearchPattern)
{
    runAll();
    state.searchButtonParams = slotsHolding(Apfel, 0, 0, 0);
    // The slots now hold Apfel, but the pattern still says that nothing is chosen, so all five
    // recipes are listed. Only the new pattern narrows them to 1, 4 and 3.
    search.getRecipeList();
    EXPECT_EQ(state.searchRecipeAmount, 5) << "n is still 0";
    search.getSearchPattern();
    search.getRecipeList();
    EXPECT_EQ(state.searchRecipeAmount, 3);
}

TEST_F(SearchCalculationTest, EachRunWritesNewListsAndLeavesEarlierOnesAlone)
{
    runAll();
    // These copies stand for holders of an earlier result, such as a scene still showing it. A
    // later run must give the state new lists and not change the contents these refer to.
    const SharedList<std::int64_t> recipesBefore = state.searchRecipeList;
    const SharedList<IngredientChoice> ingredientsBefore = state.searchIngredList;
    const SharedList<CategoryChoice> categoriesBefore = state.searchCatList;

    state.searchButtonParams = slotsHolding(Banane, 0, 0, 0);
    runAll();
    EXPECT_FALSE(state.searchRecipeList.isSameListAs(recipesBefore));
    EXPECT_FALSE(state.searchIngredList.isSameListAs(ingredientsBefore));
    EXPECT_FALSE(state.searchCatList.isSameListAs(categoriesBefore));
    EXPECT_EQ(recipesBefore.items(), (std::vector<std::int64_t>{1, 4, 2, 5, 3}));
    EXPECT_EQ(ingredientsBefore.size(), 5u);
    EXPECT_EQ(categoriesBefore.size(), 4u);
}

TEST_F(SearchCalculationTest, FreshRecipesByTitle)
{
    search.getFreshRecipeList();
    EXPECT_TRUE(state.freshRecipeList.empty());
    EXPECT_EQ(state.freshRecipeListAmount, 0);

    EXPECT_TRUE(db.execute("UPDATE olvapp_recipe SET fresh = '1' WHERE uid IN (3, 5, 1)"));
    search.getFreshRecipeList();
    // The order is again by title, not by uid nor as the update names them: Apfelkuchen,
    // Kartoffelsuppe, Obstsalat.
    EXPECT_EQ(state.freshRecipeList.items(), (std::vector<std::int64_t>{1, 5, 3}));
    EXPECT_EQ(state.freshRecipeListAmount, 3);
}

// The plan of a statement, one step a line.
std::string queryPlanOf(const Database& db, const SearchStatement& s)
{
    // With this prefix SQLite describes how it would run the statement instead of running it, and
    // the parameters are bound as for the real one.
    Statement plan = db.prepareWithValues("EXPLAIN QUERY PLAN " + s.sql, s.params);
    std::string steps;
    while (plan.next()) {
        steps += plan.textOr("detail", "") + "\n";
    }
    return steps;
}

// With nothing chosen the search lists every recipe: the list is read from the title
// index in its order, and the categories ask the category index, neither reading nor
// sorting every recipe row.
TEST_F(SearchCalculationTest, WithNothingChosenNoStatementReadsOrSortsEveryRecipe)
{
    const SearchButtonParams slots = slotsHolding(0, 0, 0, 0);
    const SearchPattern pattern = searchPatternOf(slots);
    const std::string recipes = queryPlanOf(db, recipeListStatement(pattern, slots));
    // A covering index holds every column the statement needs, so the recipe rows are not touched.
    // "TEMP B-TREE" is SQLite's name for a separate sorting step, which the order of the index
    // makes needless. These are SQLite's own wordings, so another release of it may need other
    // texts here.
    EXPECT_NE(recipes.find("COVERING INDEX olvapp_recipe_title"), std::string::npos) << recipes;
    EXPECT_EQ(recipes.find("TEMP B-TREE"), std::string::npos) << recipes;
    const std::string categories = queryPlanOf(db, catChoiceStatement(pattern, slots));
    // SEARCH looks up entries by key, while SCAN would walk through the whole table or index.
    EXPECT_NE(categories.find("SEARCH r USING COVERING INDEX olvapp_recipe_category"), std::string::npos)
        << categories;
    EXPECT_EQ(categories.find("SCAN r"), std::string::npos) << categories;
}

TEST(SearchStatements, EveryUidIsBoundNotWrittenIntoTheSql)
{
    const SearchButtonParams slots = slotsHolding(Kartoffel, Milch, 0, Suppe);
    // Given by hand, it has to fit the slots above: two ingredients and a category.
    const SearchPattern pattern{2, true};
    for (const SearchStatement& s : {recipeListStatement(pattern, slots), ingredChoiceStatement(pattern, slots),
                                     catChoiceStatement(pattern, slots)}) {
        SCOPED_TRACE(s.sql);
        EXPECT_EQ(s.sql.find("21"), std::string::npos);
        EXPECT_EQ(s.sql.find("65"), std::string::npos);
        // This forbids the digit 7 anywhere in the text, so any constant containing it would fail
        // the test as well.
        EXPECT_EQ(s.sql.find('7'), std::string::npos);
        EXPECT_FALSE(s.params.empty());
    }
}

} // namespace
} // namespace olv
