/*
 * Checks the database side of the shopping list: the sort order's column and wording, the query
 * for categories, the query for rows, and the entries built from both. The two queries have to
 * agree on the order of categories, since headers come from one and items from the other. Expected
 * lists are written as titles, with "# " marking a header.
 */
#include "planner/shopping_count_lines.h"
#include "planner/shopping_entries.h"
#include "planner/shopping_merge.h"
#include "planner/shopping_queries.h"
#include "planner/shopping_sort_order.h"
#include "shopping_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace olv {
namespace {

using testing::ShoppingDatabaseFixture;
using testing::runFixtureScript;

std::vector<std::int64_t> uidsOf(const std::vector<ShoppingCategory>& categories)
{
    std::vector<std::int64_t> uids;
    for (const ShoppingCategory& c : categories) {
        uids.push_back(c.uid);
    }
    return uids;
}

// What the page lists: headers upper-cased by the scene later, items by their text.
std::vector<std::string> titlesOf(const std::vector<ShoppingEntry>& entries)
{
    std::vector<std::string> titles;
    for (const ShoppingEntry& e : entries) {
        titles.push_back(e.isHeader() ? "# " + e.title : e.title);
    }
    return titles;
}

// Runs the steps in the order they depend on: sorted rows first, then the merge, which needs equal
// items side by side, then headers and items woven together. Both queries get the same sortId. The
// sizes have no bearing on the titles compared here.
std::vector<ShoppingEntry> listFor(const Database& db, int sortId)
{
    std::vector<ShoppingRow> rows = readShoppingListRows(db, sortId);
    mergeShoppingRows(rows);
    return buildShoppingEntries(readShoppingCategories(db, sortId), rows, shoppingListSizes(false, 0.5f));
}

TEST(ShoppingSortOrder, TheFixedMapAndItsFallback)
{
    struct Case {
        int id;
        const char* col;
        const char* title;
        const char* phrase;
    };
    // Ids 7 and 0 have no order of their own and fall back to the alphabetical one.
    const Case cases[] = {{1, "sort1", "Supermarkt", "sortiert für Supermarkt"},
                          {2, "sort2", "Discounter", "sortiert für Discounter"},
                          {3, "sort3", "alphabetisch", "alphabetisch sortiert"},
                          {7, "sort3", "alphabetisch", "alphabetisch sortiert"},
                          {0, "sort3", "alphabetisch", "alphabetisch sortiert"}};
    for (const Case& c : cases) {
        // col and title start empty, so the expected values can only come from the derivation. The
        // id is left as it was: 7 stays 7 even though it sorts like 3.
        NavigationState::SortShoppingList sort{.id = c.id, .col = "", .title = ""};
        deriveShoppingSortOrder(sort);
        EXPECT_EQ(sort.id, c.id);
        EXPECT_EQ(sort.col, c.col) << c.id;
        EXPECT_EQ(sort.title, c.title) << c.id;
        EXPECT_EQ(shoppingSortOrder(c.id).phrase, c.phrase) << c.id;
    }
}

TEST_F(ShoppingDatabaseFixture, CategoriesFollowTheChosenColumn)
{
    // Obst & Gemüse (1) and Brot & Backwaren (3) hold only entries the list drops:
    // a unit without a row, a recipe without a row. They are listed all the same.
    struct Case {
        int id;
        std::vector<std::int64_t> uids;
    };
    // An unknown id has to order the categories exactly as 3 does, so the last two cases expect
    // the same uids.
    const Case cases[] = {{1, {1, 3, 4, 13, 22}},
                          {2, {3, 1, 4, 13, 22}},
                          {3, {13, 3, 4, 1, 22}},
                          {7, {13, 3, 4, 1, 22}}};
    for (const Case& c : cases) {
        EXPECT_EQ(uidsOf(readShoppingCategories(db, c.id)), c.uids) << c.id;
    }
}

TEST_F(ShoppingDatabaseFixture, EqualSortValuesAreOrderedByCategoryInBothQueries)
{
    // Backzutaten (13) and Sonstiges (22) share a place. By title alone, the free
    // texts of 22 ("Weitere Zutat") would stand between Mehl and Zucker of 13.
    runFixtureScript(db, "UPDATE olvapp_storecat SET sort1 = 30 WHERE uid IN (13, 22);"
                         "INSERT INTO olvapp_ingrediententry (uid, recipe, ingredient, unit, amount, amount_planner,"
                         " title_add, onplanner, buy) VALUES (14, 1, 118, 1, 100, 50, '', 1, 1);");
    // With both sort values at 30, the category's uid or title has to decide, and here 13 comes
    // before 22.
    EXPECT_EQ(uidsOf(readShoppingCategories(db, 1)), (std::vector<std::int64_t>{1, 3, 4, 13, 22}));
    std::vector<std::int64_t> categoryOfRow;
    for (const ShoppingRow& row : readShoppingListRows(db, 1)) {
        categoryOfRow.push_back(row.catid);
    }
    // Rows of one category must form a single run: two of 4, then five of 13 (four for Mehl and
    // the one inserted above), then four of 22.
    EXPECT_EQ(categoryOfRow, (std::vector<std::int64_t>{4, 4, 13, 13, 13, 13, 13, 22, 22, 22, 22}));
}

TEST_F(ShoppingDatabaseFixture, TheListMergesNeighboursAndCountsARecipesDuplicateTwice)
{
    const std::vector<ShoppingEntry> entries = listFor(db, 3);
    // The gram lines of Mehl stay apart because the kilo line stands between them. "brot" comes
    // after "Omas 'Kekse'", as capitals sort before small letters here, so it is no neighbour of
    // "Brot" either.
    EXPECT_EQ(titlesOf(entries),
              (std::vector<std::string>{"# Backzutaten", "250 g Mehl", "0,5 kg Mehl", "250 g Mehl",
                                        "# Brot & Backwaren", "# Kühlregal", "2 EL Butter", "# Obst & Gemüse",
                                        "# Sonstiges", "2 Scheiben Brot", "2 Packungen Omas 'Kekse'",
                                        "1 Scheibe brot"}));
    const ShoppingEntry& butter = entries[6];
    EXPECT_EQ(butter.categoryID, 4);
    EXPECT_EQ(butter.ingredID, 71);
    EXPECT_EQ(butter.unitID, 6);
    // index counts from 1, so the entry at position 6 carries 7.
    EXPECT_EQ(butter.index, 7);
    const ShoppingCountLines lines = shoppingCountLines(entries, 3);
    // Three lines of Mehl, one of Butter and three free texts make 7. The two headers without
    // items still count among the 5 categories. The first line ends in a blank because a second
    // one follows.
    EXPECT_EQ(lines.line1, "7 Zutaten auf der Einkaufsliste ");
    EXPECT_EQ(lines.line2, "in 5 Kategorien, alphabetisch sortiert");
}

TEST_F(ShoppingDatabaseFixture, NullColumnsReadAsZeroAndEmpty)
{
    // The table is rebuilt with untyped columns and no constraints besides the key, so that NULL
    // can be stored in both amounts.
    runFixtureScript(db, "DROP TABLE olvapp_ingrediententry;"
                         "CREATE TABLE olvapp_ingrediententry (uid INTEGER PRIMARY KEY, recipe, ingredient, unit,"
                         " amount, amount_planner, title_add, onplanner, buy);"
                         "INSERT INTO olvapp_ingrediententry VALUES (1, 0, 9999, 60, NULL, NULL, 'Tee', 1, 1);");
    const std::vector<ShoppingRow> rows = readShoppingListRows(db, 3);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].amount_planner, 0);
    // A NULL amount is shown as the number 0, not left out. The one remaining entry also leaves a
    // single header.
    EXPECT_EQ(titlesOf(listFor(db, 3)), (std::vector<std::string>{"# Sonstiges", "0 Tee"}));
}

} // namespace
} // namespace olv
