/*
 * Turns base amounts into ingredient lines scaled by a factor such as portionFactor returns.
 * roundAmount splits the scaled amount into whole part and fraction digits, and formatAmount joins
 * them with a comma. ingredientLineText chooses between a number and a vague word, and takes
 * singular or plural from the rounded value, so that the words agree with the number shown.
 * Nothing is kept between calls.
 */
#include "shell/text/amount_text.h"

#include <array>
#include <cmath>

namespace olv {
namespace {

// Casting a double outside the 64-bit range to an integer is undefined; this cap keeps the cast in
// nearestWhole well inside it.
constexpr double largestAmount = 1e15;

std::int64_t nearestWhole(double y)
{
    return static_cast<std::int64_t>(std::floor(y + 0.5));
}

RoundedAmount fromTenths(std::int64_t tenths)
{
    // 25 tenths give the whole part 2 and the digit 5; 30 tenths give 3 and no fraction digits.
    const std::int64_t digit = tenths % 10;
    return {.whole = tenths / 10,
            .fractionDigits = digit == 0 ? "" : std::to_string(digit),
            .value = static_cast<double>(tenths) * 0.1};
}

RoundedAmount fromQuarters(std::int64_t quarters)
{
    // Indexed by the remainder: 7 quarters give the whole part 1 and "75".
    constexpr std::array<const char*, 4> digits{"", "25", "5", "75"};
    return {.whole = quarters / 4,
            .fractionDigits = digits[static_cast<std::size_t>(quarters % 4)],
            .value = static_cast<double>(quarters) / 4};
}

std::string wholePartText(std::int64_t whole, bool thousandsPoint)
{
    if (!thousandsPoint || whole < 1000) {
        return std::to_string(whole);
    }
    // 1005 leaves "5", which is padded to "005" for "1.005"; without the zeros it would read
    // "1.5".
    std::string lastThree = std::to_string(whole % 1000);
    lastThree.insert(0, 3 - lastThree.size(), '0');
    return std::to_string(whole / 1000) + "." + lastThree;
}

std::string joinPresent(std::initializer_list<std::string_view> parts)
{
    std::string line;
    for (std::string_view part : parts) {
        if (part.empty()) {
            continue;
        }
        if (!line.empty()) {
            line += ' ';
        }
        line += part;
    }
    return line;
}

} // namespace

RoundedAmount roundAmount(double x)
{
    if (!std::isfinite(x)) {
        x = 0;
    }
    const bool negative = x < 0;
    const double magnitude = std::fmin(std::fabs(x), largestAmount);
    RoundedAmount rounded;
    // Rounding may carry a value into the next band: 9.96 becomes 100 tenths and shows as 10, 1.9
    // becomes 8 quarters and shows as 2.
    if (magnitude >= 10) {
        const std::int64_t whole = nearestWhole(magnitude);
        rounded = {.whole = whole, .value = static_cast<double>(whole)};
    } else if (magnitude >= 2 || magnitude < 1) {
        rounded = fromTenths(nearestWhole(magnitude * 10));
    } else {
        rounded = fromQuarters(nearestWhole(magnitude * 4));
    }
    // A small negative such as -0.04 rounds to 0 and loses its sign here, so that "-0" is not
    // shown.
    rounded.negative = negative && rounded.value != 0;
    if (rounded.negative) {
        rounded.value = -rounded.value;
    }
    return rounded;
}

double portionFactor(double portions, double persons)
{
    const double factor = portions / persons;
    return std::isfinite(factor) ? factor : 1.0;
}

std::string formatAmount(double x, bool thousandsPoint)
{
    const RoundedAmount rounded = roundAmount(x);
    std::string text = (rounded.negative ? "-" : "") + wholePartText(rounded.whole, thousandsPoint);
    if (!rounded.fractionDigits.empty()) {
        text += "," + rounded.fractionDigits;
    }
    return text;
}

int vagueAmountLevel(double f)
{
    if (f <= 0.25) {
        return 1;
    }
    if (f <= 0.5) {
        return 2;
    }
    if (f < 2) {
        return 3;
    }
    return f < 4 ? 4 : 5;
}

std::string vagueAmountWords(std::int64_t unitid, double f, std::string_view unitWord)
{
    // Levels 1, 2, 4 and 5; level 3 keeps the unit's own word.
    using Words = std::array<const char*, 4>;
    static constexpr Words fewCountable{"sehr wenige", "wenige", "viele", "sehr viele"};
    static constexpr Words littleMass{"sehr wenig", "ein wenig", "viel", "sehr viel"};
    static constexpr Words pinch{"ein wenig", "etwas", "sehr viel", "sehr viel"};
    const Words* words = unitid == 15 ? &fewCountable : unitid == 20 ? &littleMass : unitid == 56 ? &pinch : nullptr;
    const int level = vagueAmountLevel(f);
    if (words == nullptr || level == 3) {
        return std::string(unitWord);
    }
    // Level 3 has returned above and has no slot in the table: levels 1 and 2 map to 0 and 1,
    // levels 4 and 5 to 2 and 3.
    return (*words)[static_cast<std::size_t>(level < 3 ? level - 1 : level - 2)];
}

std::string ingredientLineText(const IngredientLineRow& row, double f)
{
    const bool withNumber = row.useamount == 1;
    const bool withUnitWord = row.useunit == 1 && row.unitid != 2;
    std::string amountText;
    bool aboveOne = false;
    if (withNumber) {
        const double x = row.amount * f;
        amountText = formatAmount(x, true);
        // Tested after rounding: 1.1 is 4.4 quarters, shows as 1 and therefore takes the singular.
        aboveOne = roundAmount(x).value > 1;
    }
    std::string unitWord;
    if (withUnitWord) {
        unitWord = withNumber ? (aboveOne ? row.unit_pl : row.unit_si) : vagueAmountWords(row.unitid, f, row.unit_si);
    }
    // Tests useunit itself, not withUnitWord: a line with unit 2 and useunit 1 gets the plural
    // name even for the amount 1, though no unit word is shown.
    const bool plural = !withNumber || row.useunit == 1 || aboveOne;
    return joinPresent({amountText, unitWord, plural ? row.title_pl : row.title_si});
}

} // namespace olv
