/*
 * Pins down when two shopping entries are the same item and how many items a list of rows holds.
 * The first key chooses the rule: an ingredient is compared by ingredient and unit, free text by
 * text and unit, so swapping the arguments can change the answer. The count merges equal rows only
 * where they are adjacent, so it depends on the order of the rows.
 */
#include "shell/shopping/same_shopping_item.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

constexpr std::int64_t apples = 81;
constexpr std::int64_t flour = 40;
constexpr std::int64_t piece = 60;
constexpr std::int64_t gram = 3;

TEST(SameShoppingItem, ByIngredientAndUnitOrForFreeTextByTextAndUnit)
{
    struct Case {
        const char* what;
        ShoppingItemKey first, second;
        bool same;
    };
    const Case cases[] = {
        {"same ingredient and unit", {apples, "", piece}, {apples, "", piece}, true},
        {"same ingredient, other unit", {apples, "", piece}, {apples, "", gram}, false},
        {"other ingredient", {apples, "", piece}, {flour, "", piece}, false},
        {"own entry of an ingredient: its text is not compared", {apples, "", piece}, {apples, "Äpfel", piece}, true},
        {"free text, same text and unit", {freeTextIngredient, "Kerzen", piece}, {freeTextIngredient, "Kerzen", piece},
         true},
        {"free text, other text", {freeTextIngredient, "Kerzen", piece}, {freeTextIngredient, "Servietten", piece},
         false},
        {"free text, other unit", {freeTextIngredient, "Kerzen", piece}, {freeTextIngredient, "Kerzen", gram}, false},
        {"free text first: the second's ingredient is not compared", {freeTextIngredient, "Äpfel", piece},
         {apples, "Äpfel", piece}, true},
        {"free text second: the ingredients differ", {apples, "Äpfel", piece}, {freeTextIngredient, "Äpfel", piece},
         false},
        {"NULL columns equal only NULL", {std::nullopt, "", std::nullopt}, {std::nullopt, "", std::nullopt}, true},
        {"a NULL unit differs from a unit", {apples, "", std::nullopt}, {apples, "", piece}, false},
    };
    // The argument order matters here: the two mixed cases hold the same pair of keys swapped, and
    // expect true with the free text first but false with it second.
    for (const Case& c : cases) {
        EXPECT_EQ(sameShoppingItem(c.first, c.second), c.same) << c.what;
    }
}

// In the last list gram, piece, gram gives 3 although it holds two different items; the text on
// the third row plays no part, because that row has an ingredient.
TEST(SameShoppingItem, OnlyNeighboursAreMerged)
{
    EXPECT_EQ(countShoppingItems({}), 0);
    EXPECT_EQ(countShoppingItems({{apples, "", piece}}), 1);
    // Three rows of one item count once.
    EXPECT_EQ(countShoppingItems({{apples, "", piece}, {apples, "", piece}, {apples, "", piece}}), 1);
    // Unit A, unit B, then unit A again: the two A rows are no neighbours.
    EXPECT_EQ(countShoppingItems({{apples, "", gram}, {apples, "", piece}, {apples, "Äpfel", gram}}), 3);
}

} // namespace
} // namespace olv
