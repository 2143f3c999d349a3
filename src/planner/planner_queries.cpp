/*
 * Reads the planner's recipes and entries from the database into plain structs. The two entry
 * queries are put together from one column list and one set of joins, and differ in filter, order
 * and the expression that counts characters. The name of that count column travels with the SQL
 * text, so one row reader serves both.
 */
#include "planner/planner_queries.h"

#include "planner/ingredient_entry_columns.h"

namespace olv {
namespace {

// The columns both entry queries share, from the entry `e`, its ingredient `i` and its unit `u`.
constexpr std::string_view entryColumns =
    "e.recipe AS recipeid, e.amount AS amount, u.uid AS unitid, u.title AS unit_si, u.pl_title AS unit_pl, "
    "u.useunit AS useunit, u.useamount AS useamount, i.uid AS ingredid, i.title AS title_si, "
    "i.pl_title AS title_pl, e.title_add AS title_add, e.onplanner AS onplanner, e.buy AS buy";

// The leading space matters: this text is appended directly after a column alias, which would
// otherwise run into FROM.
constexpr std::string_view entryJoins = " FROM olvapp_ingrediententry e"
                                        " INNER JOIN olvapp_ingredient i ON i.uid = e.ingredient"
                                        " INNER JOIN olvapp_ingredientunit u ON u.uid = e.unit";

PlannerListEntry entryOf(const Statement& row, std::string_view numcharColumn)
{
    PlannerListEntry entry;
    readIngredientEntryColumns(row, entry);
    entry.onplanner = row.integerOr("onplanner", 0);
    // In SQL a sum with a NULL part is NULL, so an entry lacking one of the counted texts gets 0
    // here.
    entry.numchar = row.integerOr(numcharColumn, 0);
    return entry;
}

std::vector<PlannerListEntry> readEntries(const Database& db, const std::string& sql, std::string_view numcharColumn)
{
    std::vector<PlannerListEntry> entries;
    Statement rows = db.prepare(sql);
    while (rows.next()) {
        entries.push_back(entryOf(rows, numcharColumn));
    }
    return entries;
}

} // namespace

std::vector<PlannerListRecipe> readPlannerRecipes(const Database& db)
{
    std::vector<PlannerListRecipe> recipes;
    // This order becomes the order of the groups in buildPlannerRows, and the first recipe read is
    // the one setPlannerNavigationState points at.
    Statement rows = db.prepare("SELECT r.uid AS uid, r.title AS title, r.persons AS persons, r.portionen AS portions, "
                                "c.title AS category FROM olvapp_recipe r "
                                "INNER JOIN olvapp_recipecat c ON r.category = c.uid "
                                "WHERE r.onplanner = 1 ORDER BY r.title");
    while (rows.next()) {
        recipes.push_back(PlannerListRecipe{.uid = rows.integerOr("uid", 0),
                                        .title = rows.textOr("title", ""),
                                        .persons = rows.realOr("persons", 0),
                                        .portions = rows.integerOr("portions", 0),
                                        .category = rows.textOr("category", "")});
    }
    return recipes;
}

std::vector<PlannerListEntry> readPlannerEntries(const Database& db)
{
    // There is no filter on the recipe, so own entries come back here too, under recipe 0. An
    // amount written 250 with the plurals "Gramm" and "Tomaten" gives a numchar of 3 + 5 + 7 = 15.
    return readEntries(db,
                       "SELECT " + std::string(entryColumns) +
                           ", length(e.amount) + length(u.pl_title) + length(i.pl_title) AS numchar" +
                           std::string(entryJoins) + " WHERE e.onplanner = 1 ORDER BY i.title",
                       "numchar");
}

std::vector<PlannerListEntry> readOwnPlannerEntries(const Database& db)
{
    // Own entries count the characters of title_add instead of the ingredient's plural, and only
    // this query selects amount_planner.
    return readEntries(db,
                       "SELECT " + std::string(entryColumns) +
                           ", e.amount_planner AS amount_planner"
                           ", length(e.amount) + length(u.pl_title) + length(e.title_add) AS numchar_add" +
                           std::string(entryJoins) + " WHERE e.onplanner = 1 AND e.recipe = 0 ORDER BY e.title_add",
                       "numchar_add");
}

PlannerContents readPlannerContents(const Database& db)
{
    // Braced initializers are evaluated left to right, which fixes the order in which the queries
    // run.
    return PlannerContents{.recipes = readPlannerRecipes(db),
                           .entries = readPlannerEntries(db),
                           .ownEntries = readOwnPlannerEntries(db)};
}

} // namespace olv
