#pragma once

#include "shell/database/database.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace olv {

// The unit of an entry without a unit, and the vague words' own units.
inline constexpr std::int64_t noUnit = 60;

// One row of the amount drum: a word (with its unit) or a number.
struct AmountRow {
    std::string label;
    double amount = 1;
    std::int64_t wordUnit = 0; // 56, 20 or 15 for "viel", "etwas", "einige"; 0 for a number
    bool isWord() const { return wordUnit != 0; }
};

// The 47 amount rows: "viel", "etwas", "einige", then 1 … 20, 25 … 50, 60 … 100, 150 … 500, 600 … 1000.
const std::vector<AmountRow>& amountRows();
// The amount drum's row at the start: the amount 1.
inline constexpr std::size_t startAmountRow = 4;

// One row of the unit drum; the first is the blank row for no unit.
struct UnitRow {
    std::int64_t uid = noUnit;
    std::string title_si;
    std::string title_pl;
    int useunit = 1;
    int useamount = 1;
};

// The blank row, then every unit the picker offers, by lower(title).
std::vector<UnitRow> readPickerUnits(const Database& db);

// The amount and unit stored for the chosen rows (1-based); a word decides both.
struct StoredAmount {
    double amount = 1;
    std::int64_t unit = noUnit;
    friend bool operator==(const StoredAmount&, const StoredAmount&) = default;
};
StoredAmount storedAmountAndUnit(std::size_t amountRow, const std::vector<UnitRow>& units, std::size_t unitRow);

// A drum of n rows at the pitch p: the row (1-based) that the offset lies nearest to,
// within 1 … n (a tie goes to the lower row), and the offsets a drag is held within
// (half a row beyond either end on phones: `overscrollRows`).
std::size_t drumRowAt(float offset, float pitch, std::size_t rows);
float drumOffsetOf(std::size_t row, float pitch);
float drumOffsetMin(std::size_t rows, float pitch, float overscrollRows);
float drumOffsetMax(float pitch, float overscrollRows);

// Stores the choice as an own planner entry: an own entry of the same ingredient and
// unit (for free text, the same title exactly) still to buy is topped up, a struck one
// renewed; else a new row with the next uid. False when a statement failed.
[[nodiscard]] bool storeOwnEntry(const Database& db, std::int64_t ingredient, const std::string& title,
                                 StoredAmount choice);

} // namespace olv
