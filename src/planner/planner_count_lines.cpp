/*
 * Counts recipes, entries and own entries in one pass and words two lines from the totals. Without
 * a recipe the first line speaks of the own entries alone.
 */
#include "planner/planner_count_lines.h"

namespace olv {
namespace {

std::string counted(int n, const char* one, const char* many)
{
    return std::to_string(n) + (n == 1 ? one : many);
}

} // namespace

PlannerCountLines plannerCountLines(const std::vector<PlannerRow>& rows)
{
    int recipes = 0;
    int entries = 0;
    int own = 0;
    for (const PlannerRow& row : rows) {
        if (row.isRemoved()) {
            continue;
        }
        if (row.isHeader()) {
            // The header with recipeID 0 heads the own entries and is no recipe.
            recipes += row.recipeID != 0 ? 1 : 0;
        } else {
            ++entries;
            own += row.recipeID == 0 ? 1 : 0;
        }
    }
    if (recipes == 0) {
        return {own == 0 ? "Keine Rezepte" : counted(own, " weitere Zutat", " weitere Zutaten"), "auf der Planerliste"};
    }
    // Two recipes with seven entries, one of them own, give "2 Rezepte" and "7 Zutaten insgesamt".
    return {counted(recipes, " Rezept", " Rezepte"),
            counted(entries, " Zutat", own == 0 ? " Zutaten" : " Zutaten insgesamt")};
}

} // namespace olv
