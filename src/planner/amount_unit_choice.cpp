/*
 * Turns the positions of two drums into an amount and a unit and stores the pair as an own entry.
 * drumRowAt makes a 1-based row of an offset, storedAmountAndUnit makes a value pair of two rows,
 * and storeOwnEntry updates a matching entry or inserts one. The amount rows are fixed and built
 * once; the unit rows are read anew at each call, so a unit row number only has meaning with the
 * list it was chosen from.
 */
#include "planner/amount_unit_choice.h"

#include "planner/own_ingredient_rows.h"
#include "shell/database/transaction.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace olv {

namespace {

// Rows are addressed by position, so the order counts: startAmountRow is 4 because exactly three
// words stand before the number 1.
std::vector<AmountRow> buildAmountRows()
{
    std::vector<AmountRow> rows{{"viel", 1, 56}, {"etwas", 1, 20}, {"einige", 1, 15}};
    const auto add = [&rows](int from, int to, int step) {
        for (int n = from; n <= to; n += step) {
            rows.push_back({std::to_string(n), static_cast<double>(n), 0});
        }
    };
    // The ranges give 20 + 6 + 5 + 8 + 5 = 44 numbers, which with the three words makes 47 rows;
    // both ends of each range are included.
    add(1, 20, 1);
    add(25, 50, 5);
    add(60, 100, 10);
    add(150, 500, 50);
    add(600, 1000, 100);
    return rows;
}

struct OwnEntry {
    std::int64_t uid = 0;
    double amount = 0;
    std::int64_t buy = 0;
};

// The last own entry of the ingredient and unit in the order read (by ingredient).
std::optional<OwnEntry> lastMatchingOwnEntry(const Database& db, std::int64_t ingredient, const std::string& title,
                                             std::int64_t unit)
{
    Statement s = db.prepare("SELECT uid, recipe, ingredient, title_add, amount, unit, buy FROM olvapp_ingrediententry "
                             "WHERE recipe = 0 ORDER BY ingredient");
    std::optional<OwnEntry> match;
    while (s.next()) {
        // A NULL ingredient or unit reads as -1 and so matches no id from 0 up. The title counts
        // only for free text, where all entries share one ingredient id.
        const bool same = s.integerOr("ingredient", -1) == ingredient && s.integerOr("unit", -1) == unit &&
                          (ingredient != freeTextIngredient || s.textOr("title_add", "") == title);
        if (same) {
            match = OwnEntry{s.integerOr("uid", 0), s.realOr("amount", 0), s.integerOr("buy", 0)};
        }
    }
    return match;
}

// With 3 chosen, a stored 2 still to buy becomes 5, while a struck 2 becomes 3 and is to buy
// again. Without a match a new row is inserted.
bool writeOwnEntry(const Database& db, std::int64_t ingredient, const std::string& title, StoredAmount choice)
{
    const double a = choice.amount;
    if (const auto match = lastMatchingOwnEntry(db, ingredient, title, choice.unit)) {
        if (match->buy == 1) {
            const double sum = match->amount + a;
            return db.execute("UPDATE olvapp_ingrediententry SET amount = ?, amount_planner = ? WHERE uid = ?",
                              {sum, sum, match->uid});
        }
        return db.execute("UPDATE olvapp_ingrediententry SET amount = ?, amount_planner = ?, buy = 1 WHERE uid = ?",
                          {a, a, match->uid});
    }
    // MAX is NULL on an empty table, so IFNULL makes the first uid 1; after a highest uid of 41
    // comes 42.
    const std::int64_t uid = db.count("SELECT IFNULL(MAX(uid), 0) + 1 FROM olvapp_ingrediententry");
    return db.execute("INSERT INTO olvapp_ingrediententry "
                      "(uid, recipe, amount, amount_planner, ingredient, unit, title_add, onplanner, buy) "
                      "VALUES (?, 0, ?, ?, ?, ?, ?, 1, 1)",
                      {uid, a, a, ingredient, choice.unit, title});
}

} // namespace

const std::vector<AmountRow>& amountRows()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<AmountRow> rows = buildAmountRows();
    return rows;
}

std::vector<UnitRow> readPickerUnits(const Database& db)
{
    std::vector<UnitRow> rows{UnitRow{.uid = noUnit, .title_si = " ", .title_pl = " "}};
    // 60 is already there as the blank row, and 56, 20 and 15 belong to the words of the amount
    // drum, so they are not offered again here.
    Statement s = db.prepare("SELECT title AS title_si, pl_title AS title_pl, uid, useunit, useamount "
                             "FROM olvapp_ingredientunit WHERE uid NOT IN (60, 67, 15, 20, 56) ORDER BY lower(title)");
    while (s.next()) {
        rows.push_back({.uid = s.integerOr("uid", noUnit),
                        .title_si = s.textOr("title_si", ""),
                        .title_pl = s.textOr("title_pl", ""),
                        .useunit = static_cast<int>(s.integerOr("useunit", 1)),
                        .useamount = static_cast<int>(s.integerOr("useamount", 1))});
    }
    return rows;
}

StoredAmount storedAmountAndUnit(std::size_t amountRow, const std::vector<UnitRow>& units, std::size_t unitRow)
{
    const std::vector<AmountRow>& amounts = amountRows();
    // Rows out of range are pulled to the nearest end: 0 gives "viel", 99 gives 1000.
    const AmountRow& row = amounts.at(std::clamp<std::size_t>(amountRow, 1, amounts.size()) - 1);
    if (row.isWord()) {
        return {1, row.wordUnit};
    }
    // Unlike the amount, a unit row out of range is not pulled in but means no unit. The lower
    // bound is tested first because unitRow - 1 would wrap at 0.
    const std::int64_t unit = unitRow >= 1 && unitRow <= units.size() ? units[unitRow - 1].uid : noUnit;
    return {row.amount, unit};
}

std::size_t drumRowAt(float offset, float pitch, std::size_t rows)
{
    // k = 1 − m with m the offset in rows taken to the nearest whole number; half-way goes up a row.
    const double m = std::ceil(static_cast<double>(offset) / pitch - 0.5);
    // At a pitch of 40, an offset of −50 gives m = ceil(−1.75) = −1 and row 2; the half-way offset
    // −60 gives m = −2 and row 3.
    const double k = 1.0 - m;
    // The clamp comes before the cast, as a negative double has no defined size_t value. The upper
    // bound is at least 1, as std::clamp requires, so an empty drum yields row 1.
    return static_cast<std::size_t>(std::clamp(k, 1.0, static_cast<double>(std::max<std::size_t>(rows, 1))));
}

// The offset at which drumRowAt finds this row again: row 3 at a pitch of 40 lies at −80. row must
// be at least 1, since the subtraction is unsigned.
float drumOffsetOf(std::size_t row, float pitch) { return -static_cast<float>(row - 1) * pitch; }

float drumOffsetMin(std::size_t rows, float pitch, float overscrollRows)
{
    // Ten rows at a pitch of 40 with half a row of overscroll give −(10 − 1 + 0.5) · 40 = −380,
    // which is 20 beyond the last row's −360.
    return -(static_cast<float>(rows) - 1 + overscrollRows) * pitch;
}

float drumOffsetMax(float pitch, float overscrollRows) { return overscrollRows * pitch; }

// The lookup and the write run in one transaction, so the uid chosen for a new
// entry and the amount added to a stored one are those of the file as written.
bool storeOwnEntry(const Database& db, std::int64_t ingredient, const std::string& title, StoredAmount choice)
{
    Transaction transaction(db);
    // commit runs only after a successful write; a failed one returns with the transaction
    // uncommitted.
    return writeOwnEntry(db, ingredient, title, choice) && transaction.commit();
}

} // namespace olv
