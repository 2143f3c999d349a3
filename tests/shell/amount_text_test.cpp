/*
 * Checks the German text of ingredient amounts. A number is first rounded in steps that depend on
 * its size, and the rounded value, not the exact one, picks singular or plural in the finished
 * line. Small tables drive the number, factor and vague word functions one by one, and the later
 * tests join their results into whole ingredient lines.
 */
#include "shell/text/amount_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace olv {
namespace {

// Tenths apply below 1, quarters between 1 and 2, tenths again from 2, and whole numbers by 12.5.
// So 1.1 falls back to 1, while 1.2 lies nearer to 1.25. The flag sets a single point before the
// last three digits, which makes 1e6 read 1000.000.
TEST(AmountText, RoundsByBandAndWritesGermanDigits)
{
    struct Case {
        double x;
        const char* withPoint;
        const char* withoutPoint;
    };
    const Case cases[] = {
        {0.04, "0", "0"},          {0.05, "0,1", "0,1"},     {0.25, "0,3", "0,3"},
        {0.33, "0,3", "0,3"},      {0.46, "0,5", "0,5"},     {0.949, "0,9", "0,9"},
        {0.97, "1", "1"},          {1.1, "1", "1"},          {1.2, "1,25", "1,25"},
        {1.4, "1,5", "1,5"},       {1.8, "1,75", "1,75"},    {1.9, "2", "2"},
        {2.25, "2,3", "2,3"},      {2.35, "2,4", "2,4"},     {2.3, "2,3", "2,3"},
        {9.96, "10", "10"},        {12.5, "13", "13"},       {999.5, "1.000", "1000"},
        {1005, "1.005", "1005"},   {1500.4, "1.500", "1500"}, {1e6, "1000.000", "1000000"},
        {1.5e6, "1500.000", "1500000"},
        {0, "0", "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatAmount(c.x, true), c.withPoint) << c.x;
        EXPECT_EQ(formatAmount(c.x, false), c.withoutPoint) << c.x;
    }
}

// A negative amount is rounded like its positive twin, and the minus sign goes when the result is
// zero, as for -0.01. Huge values stop at 1e15.
TEST(AmountText, ValuesOutsideAnyRecipeStayDefined)
{
    EXPECT_EQ(formatAmount(std::numeric_limits<double>::quiet_NaN(), true), "0");
    EXPECT_EQ(formatAmount(std::numeric_limits<double>::infinity(), true), "0");
    EXPECT_EQ(formatAmount(-1.2, true), "-1,25");
    EXPECT_EQ(formatAmount(-0.01, true), "0");
    EXPECT_EQ(formatAmount(1e300, false), "1000000000000000");
}

TEST(AmountText, PortionFactorIsOneWithoutPersons)
{
    EXPECT_DOUBLE_EQ(portionFactor(2, 4), 0.5);
    EXPECT_DOUBLE_EQ(portionFactor(6, 4), 1.5);
    // With no persons to divide by, amounts must stay as they are.
    EXPECT_DOUBLE_EQ(portionFactor(3, 0), 1.0);
    EXPECT_DOUBLE_EQ(portionFactor(0, 0), 1.0);
}

TEST(AmountText, VagueWordsByLevel)
{
    struct Case {
        double f;
        const char* unit15;
        const char* unit20;
        const char* unit56;
    };
    // 0.25 and 0.5 still belong to the lower level, while 2 and 4 already start the next. Strictly
    // between 0.5 and 2 the word passed in comes back, as it does for unit 21 at each factor here.
    const Case cases[] = {
        {0.25, "sehr wenige", "sehr wenig", "ein wenig"},
        {0.26, "wenige", "ein wenig", "etwas"},
        {0.5, "wenige", "ein wenig", "etwas"},
        {0.51, "Stück", "Stück", "Stück"},
        {1.99, "Stück", "Stück", "Stück"},
        {2, "viele", "viel", "sehr viel"},
        {3.99, "viele", "viel", "sehr viel"},
        {4, "sehr viele", "sehr viel", "sehr viel"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vagueAmountWords(15, c.f, "Stück"), c.unit15) << c.f;
        EXPECT_EQ(vagueAmountWords(20, c.f, "Stück"), c.unit20) << c.f;
        EXPECT_EQ(vagueAmountWords(56, c.f, "Stück"), c.unit56) << c.f;
        EXPECT_EQ(vagueAmountWords(21, c.f, "Prise"), "Prise") << c.f;
    }
}

// Singular and plural differ in both words, so the expected line shows which form was picked.
IngredientLineRow row(double amount, int useamount, int unitid, int useunit)
{
    return {.amount = amount,
            .useamount = useamount,
            .unitid = unitid,
            .unit_si = "Tasse",
            .unit_pl = "Tassen",
            .useunit = useunit,
            .title_si = "Zwiebel",
            .title_pl = "Zwiebeln"};
}

TEST(AmountText, LineShapes)
{
    struct Case {
        IngredientLineRow row;
        double f;
        const char* line;
    };
    const Case cases[] = {
        // Number, unit word and name: the rounded amount picks the unit word.
        {row(2, 1, 3, 1), 0.5, "1 Tasse Zwiebeln"},
        {row(2, 1, 3, 1), 0.55, "1 Tasse Zwiebeln"},   // 1.1 rounds to 1
        {row(2, 1, 3, 1), 0.6, "1,25 Tassen Zwiebeln"},
        {row(400, 1, 3, 1), 4, "1.600 Tassen Zwiebeln"},
        // Unit 2 hides its word, the name stays plural.
        {row(1, 1, 2, 1), 1, "1 Zwiebeln"},
        // Number and name: the rounded amount picks the name.
        {row(1, 1, 3, 0), 1, "1 Zwiebel"},
        {row(1.25, 1, 3, 0), 1, "1,25 Zwiebeln"},
        {row(4, 1, 3, 0), 0.25, "1 Zwiebel"},
        {row(0.3, 1, 3, 0), 1, "0,3 Zwiebel"},
        // Vague word and name.
        {row(0, 0, 20, 1), 0.25, "sehr wenig Zwiebeln"},
        {row(0, 0, 20, 1), 1, "Tasse Zwiebeln"},
        {row(0, 0, 15, 1), 8, "sehr viele Zwiebeln"},
        {row(0, 0, 33, 1), 8, "Tasse Zwiebeln"},
        // Name alone, without a leading blank.
        {row(3, 0, 20, 0), 1, "Zwiebeln"},
        {row(3, 0, 2, 1), 4, "Zwiebeln"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ingredientLineText(c.row, c.f), c.line) << c.line;
    }
}

TEST(AmountText, EmptyWordsLeaveNoDoubleBlank)
{
    // The amount 2 asks for the plural words, so clearing those is what leaves the gaps.
    IngredientLineRow bare = row(2, 1, 3, 1);
    bare.unit_pl.clear();
    EXPECT_EQ(ingredientLineText(bare, 1), "2 Zwiebeln");
    bare.title_pl.clear();
    EXPECT_EQ(ingredientLineText(bare, 1), "2");
}

} // namespace
} // namespace olv
