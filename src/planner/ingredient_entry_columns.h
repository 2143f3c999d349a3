#pragma once

#include "shell/database/statement.h"

namespace olv {

// Reads the columns every ingredient entry query of the planner and the shopping
// list selects (recipe, amounts, unit, ingredient, title_add, buy) into a row of
// either list; each missing or NULL value reads as 0 or "".
template <typename EntryRow>
void readIngredientEntryColumns(const Statement& row, EntryRow& into)
{
    into.recipeid = row.integerOr("recipeid", 0);
    into.amount = row.realOr("amount", 0);
    into.amount_planner = row.realOr("amount_planner", 0);
    into.unitid = row.integerOr("unitid", 0);
    into.unit_si = row.textOr("unit_si", "");
    into.unit_pl = row.textOr("unit_pl", "");
    into.useunit = row.integerOr("useunit", 0);
    into.useamount = row.integerOr("useamount", 0);
    into.ingredid = row.integerOr("ingredid", 0);
    into.title_si = row.textOr("title_si", "");
    into.title_pl = row.textOr("title_pl", "");
    into.title_add = row.textOr("title_add", "");
    into.buy = row.integerOr("buy", 0);
}

} // namespace olv
