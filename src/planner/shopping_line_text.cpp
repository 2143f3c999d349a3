/*
 * Builds an item's line from number, unit word and name, where the row's useamount and useunit
 * decide which parts appear.
 */
#include "planner/shopping_line_text.h"

#include "planner/planner_rows.h"
#include "shell/text/amount_text.h"

namespace olv {
namespace {

std::string itemName(const ShoppingRow& row, bool hasNumber, double rounded)
{
    if (row.recipeid == 0 && isFreeTextIngredient(row.ingredid)) {
        return row.title_add;
    }
    return hasNumber && row.useunit != 1 && rounded <= 1 ? row.title_si : row.title_pl;
}

} // namespace

std::string shoppingLineText(const ShoppingRow& row)
{
    const bool hasNumber = row.useamount == 1;
    // The rounded amount, not the stored one, chooses between singular and plural. An amount of 2
    // with useunit 1 and a unit other than 2 takes unit_pl and title_pl.
    const double rounded = hasNumber ? roundAmount(row.amount_planner).value : 0.0;
    std::string text = hasNumber ? formatAmount(row.amount_planner, false) : "";
    if (row.useunit == 1 && row.unitid != 2) {
        text += hasNumber ? " " + (rounded > 1 ? row.unit_pl : row.unit_si) : row.unit_si;
    }
    return text + " " + itemName(row, hasNumber, rounded);
}

} // namespace olv
