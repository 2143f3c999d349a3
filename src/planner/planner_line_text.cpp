/*
 * Joins amount, unit and name into one line, leaving out what the entry's flags switch off. The
 * rounded amount, not x itself, decides between singular and plural.
 */
#include "planner/planner_line_text.h"

#include "planner/planner_rows.h"
#include "shell/text/amount_text.h"

namespace olv {
namespace {

std::string entryName(const PlannerListEntry& entry, bool hasNumber, double rounded, PlannerEntryKind kind)
{
    if (kind == PlannerEntryKind::recipe) {
        return hasNumber && rounded <= 1 ? entry.title_si : entry.title_pl;
    }
    if (isFreeTextIngredient(entry.ingredid)) {
        return entry.title_add;
    }
    // Beside a unit the name is plural even for an amount of 1.
    return hasNumber && entry.useunit != 1 && rounded <= 1 ? entry.title_si : entry.title_pl;
}

} // namespace

std::string plannerLineText(const PlannerListEntry& entry, double x, PlannerEntryKind kind)
{
    const bool hasNumber = entry.useamount == 1;
    // The 0.0 is never used, as each test of rounded checks hasNumber first.
    const double rounded = hasNumber ? roundAmount(x).value : 0.0;
    std::string text;
    if (hasNumber) {
        text = formatAmount(x, false) + " ";
    }
    if (entry.useunit == 1 && entry.unitid != 2) {
        // Without a number the unit is singular, though the name is then plural.
        text += (hasNumber && rounded > 1 ? entry.unit_pl : entry.unit_si) + " ";
    }
    return text + entryName(entry, hasNumber, rounded, kind);
}

} // namespace olv
