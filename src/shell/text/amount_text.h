#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace olv {

// One ingredient line of a recipe as the recipe page reads it. NULL columns read
// as 0 and "".
struct IngredientLineRow {
    double amount = 0;          // base amount, for the recipe's `persons`
    std::int64_t useamount = 0; // 1: the line shows a number
    std::int64_t unitid = 0;    // unit 2's word is never shown
    std::string unit_si;
    std::string unit_pl;
    std::int64_t useunit = 0;   // 1: the line shows a unit word
    std::string title_si;
    std::string title_pl;
    std::string lexid;          // the ingredient's lexicon entry, as stored
};

// An amount rounded by its size: the whole part, the fraction digits ("" for a
// whole number; "3" for tenths; "25", "5" or "75" for quarters) and the rounded
// value, which decides singular and plural.
struct RoundedAmount {
    std::int64_t whole = 0;
    std::string fractionDigits;
    double value = 0;
    bool negative = false;
};

// Halves round upwards. 10 and above to whole numbers, from 2 to tenths, from 1 to
// quarters, below 1 to tenths; the band is chosen before rounding. A negative value
// is rounded by its magnitude. A value that is not finite counts as 0; magnitudes
// are capped at 10^15, far beyond any amount.
RoundedAmount roundAmount(double x);

// The chosen portions over the persons the base amounts are written for. Without a
// finite quotient (0 persons) the factor is 1: the base amounts stand.
double portionFactor(double portions, double persons);

// The amount in German: decimal comma; with `thousandsPoint` a whole part of 1000
// or more gets one point before its last three digits (1.005, 1500.000).
std::string formatAmount(double x, bool thousandsPoint);

// The scaling level 1..5 of the vague units' words for the factor f.
int vagueAmountLevel(double f);

// The word for a vague unit at the factor f: the weaker or stronger word for the
// units 15, 20 and 56 outside level 3, else `unitWord` itself.
std::string vagueAmountWords(std::int64_t unitid, double f, std::string_view unitWord);

// The whole line: amount text, unit word and name, those present, one blank apart.
std::string ingredientLineText(const IngredientLineRow& row, double f);

} // namespace olv
