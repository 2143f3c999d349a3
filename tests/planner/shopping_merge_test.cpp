/*
 * Checks two steps that turn planner rows into lines of the shopping list: joining neighbouring
 * rows that mean the same item, and writing a line's text. Both run on rows built by hand, without
 * a database. The merge cases start from rows carrying one key apiece and compare the summed
 * amounts and the number of keys left on each line. The text cases fill in unit words and titles
 * instead and compare whole strings, blanks included.
 */
#include "entry_units.h"
#include "planner/shopping_line_text.h"
#include "planner/shopping_merge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace olv {
namespace {

using namespace testing;

constexpr std::int64_t mehl = 117;
// Rows with this ingredient are told apart by title_add, so "Brot" and "brot" under it remain two
// lines.
constexpr std::int64_t freeText = 9999;

// amount is twice amount_planner, so the merge test can tell that both were summed: after 200 + 50
// the line must hold 250 and 500.
ShoppingRow row(std::int64_t recipe, std::int64_t ingred, EntryUnit unit, const char* titleAdd, double amount)
{
    ShoppingRow r{.recipeid = recipe,
                  .amount = amount * 2,
                  .amount_planner = amount,
                  .unitid = unit.uid,
                  .ingredid = ingred,
                  .title_add = titleAdd};
    // The key is computed from the finished row, so the fields have to be filled first.
    r.keys = {itemKeyOf(r)};
    return r;
}

struct MergeCase {
    const char* what;
    std::vector<ShoppingRow> rows;
    std::vector<double> amounts; // amount_planner of each line
    std::vector<std::size_t> keys; // keys each line stands for
};

TEST(ShoppingMerge, NeighboursThatAreOneItemBecomeOneLine)
{
    // Only neighbours are joined: with the kilo row between them, the two gram rows stay at 200
    // and 250. Equal keys collapse, so two recipes leave one key, while an own entry's title_add
    // brings a second. In the run of three, 1 + 2 + 4 gives 7 with two keys, and ingredient 71
    // starts a new line.
    const MergeCase cases[] = {
        {"two recipes, same ingredient and unit", {row(1, mehl, gram, "", 200), row(2, mehl, gram, "", 50)}, {250}, {1}},
        {"two units", {row(1, mehl, gram, "", 200), row(2, mehl, kilo, "", 1)}, {200, 1}, {1, 1}},
        {"an own entry after its recipe rows", {row(1, mehl, gram, "", 200), row(0, mehl, gram, "Mehl", 250)}, {450},
         {2}},
        {"another unit between",
         {row(1, mehl, gram, "", 200), row(2, mehl, kilo, "", 1), row(0, mehl, gram, "Mehl", 250)},
         {200, 1, 250},
         {1, 1, 1}},
        {"free texts differing in case", {row(0, freeText, slice, "Brot", 2), row(0, freeText, slice, "brot", 1)},
         {2, 1}, {1, 1}},
        {"equal free texts", {row(0, freeText, slice, "Brot", 2), row(0, freeText, slice, "Brot", 1)}, {3}, {1}},
        {"a recipe's duplicate", {row(1, mehl, gram, "", 200), row(1, mehl, gram, "", 200)}, {400}, {1}},
        {"a run of three",
         {row(1, mehl, gram, "", 1), row(2, mehl, gram, "", 2), row(0, mehl, gram, "Mehl", 4), row(0, 71, gram, "", 8)},
         {7, 8},
         {2, 1}},
        {"a free text decides by its text, the row after it may be any ingredient",
         {row(0, freeText, gram, "Mehl", 5), row(0, mehl, gram, "Mehl", 250)}, {255}, {2}},
        {"one row", {row(1, mehl, gram, "", 200)}, {200}, {1}},
        {"no rows", {}, {}, {}},
    };
    for (const MergeCase& c : cases) {
        // The merge works in place, so it gets a copy of the constant case.
        std::vector<ShoppingRow> rows = c.rows;
        mergeShoppingRows(rows);
        std::vector<double> amounts;
        std::vector<std::size_t> keys;
        for (const ShoppingRow& r : rows) {
            amounts.push_back(r.amount_planner);
            keys.push_back(r.keys.size());
            EXPECT_DOUBLE_EQ(r.amount, 2 * r.amount_planner) << c.what << ": both amounts are summed";
        }
        // Comparing whole vectors checks the number of lines too. Exact equality works for these
        // doubles because the amounts are small whole numbers.
        EXPECT_EQ(amounts, c.amounts) << c.what;
        EXPECT_EQ(keys, c.keys) << c.what;
    }
}

TEST(ShoppingMerge, TheFirstRowKeepsItsFields)
{
    std::vector<ShoppingRow> rows = {row(1, mehl, gram, "", 200), row(0, mehl, gram, "Mehl", 250)};
    // Set on the first row alone, so finding 13 afterwards shows that the merged line kept the
    // earlier row's value.
    rows[0].title_pl = "Mehl";
    rows[0].catid = 13;
    mergeShoppingRows(rows);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].recipeid, 1);
    EXPECT_EQ(rows[0].title_add, "");
    EXPECT_EQ(rows[0].catid, 13);
    ASSERT_EQ(rows[0].keys.size(), 2u);
    EXPECT_EQ(rows[0].keys[1].titleAdd, "Mehl") << "the own entry's key, for its tick-off";
}

// Unlike row(), this fills in the unit's words and flags and the ingredient's titles, which the
// text is made of, and leaves the keys out. x becomes amount_planner, the number the line shows.
ShoppingRow item(EntryUnit unit, std::int64_t recipe, std::int64_t ingred, const char* si, const char* pl, double x,
                 const char* titleAdd = "")
{
    return ShoppingRow{.recipeid = recipe,
                       .amount_planner = x,
                       .unitid = unit.uid,
                       .unit_si = unit.si,
                       .unit_pl = unit.pl,
                       .useunit = unit.useunit,
                       .useamount = unit.useamount,
                       .ingredid = ingred,
                       .title_si = si,
                       .title_pl = pl,
                       .title_add = titleAdd};
}

TEST(ShoppingLineText, NumberUnitAndNameWithAlwaysABlankBeforeTheName)
{
    // Without a unit word, singular or plural follows the rounded number: 1.1 prints as 1 and
    // takes "Ei", 1.3 prints as "1,25" and takes "Eier". With a unit word the name is plural even
    // at 1. Ingredients 9999 and 10000 print title_add, whatever titles the row carries.
    const struct {
        const char* what;
        ShoppingRow row;
        const char* expected;
    } cases[] = {
        {"neither number nor unit word: a leading blank", item(unstated, 1, 24, "Zwiebel", "Zwiebeln", 3),
         " Zwiebeln"},
        {"no number: the unit's own word", item(some, 1, 24, "Zwiebel", "Zwiebeln", 3), "etwas Zwiebeln"},
        {"at most 1 without a unit: singular", item(none, 1, 81, "Ei", "Eier", 1), "1 Ei"},
        {"rounded to 1: singular", item(none, 1, 81, "Ei", "Eier", 1.1), "1 Ei"},
        {"above 1 without a unit: plural", item(none, 1, 81, "Ei", "Eier", 1.3), "1,25 Eier"},
        {"with a unit word: plural even at 1, recipe entries too", item(can, 1, 27, "Tomate", "Tomaten", 1),
         "1 Dose Tomaten"},
        {"the unit's plural above 1", item(can, 1, 27, "Tomate", "Tomaten", 2.34), "2,3 Dosen Tomaten"},
        {"unit 2 shows no word", item(piece, 1, 12, "Zitrone", "Zitronen", 2), "2 Zitronen"},
        {"1500 without a point", item(gram, 1, 117, "Mehl", "Mehl", 1500), "1500 g Mehl"},
        {"free text", item(none, 0, 9999, "Weitere Zutat", "Weitere Zutat", 2, "Kerzen"), "2 Kerzen"},
        {"free text above 9999", item(can, 0, 10000, "X", "X", 1, "Kichererbsen"), "1 Dose Kichererbsen"},
        {"an own entry of a database ingredient", item(none, 0, 81, "Ei", "Eier", 6, "Eier"), "6 Eier"},
        {"free text without a number", item(unstated, 0, 9999, "Weitere Zutat", "Weitere Zutat", 0, "Salz"),
         " Salz"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shoppingLineText(c.row), c.expected) << c.what;
    }
}

} // namespace
} // namespace olv
