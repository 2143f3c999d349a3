/*
 * Reads what is to be bought: the store categories in use and the single entries. Both reads take
 * their leading sort column from shoppingSortOrder for the same sort id, so the categories and the
 * rows follow one order. Each row leaves here with its own key, ready for a merge to collect.
 */
#include "planner/shopping_queries.h"

#include "planner/ingredient_entry_columns.h"
#include "planner/shopping_sort_order.h"

namespace olv {
namespace {

// The columns both selects of the items query share, from the entry `e`, its
// ingredient `i`, unit `u` and store category `s`; the recipe's uid goes first.
constexpr std::string_view itemColumns =
    "e.amount AS amount, e.amount_planner AS amount_planner, u.uid AS unitid, u.title AS unit_si, "
    "u.pl_title AS unit_pl, u.useunit AS useunit, u.useamount AS useamount, i.uid AS ingredid, "
    "i.title AS title_si, i.pl_title AS title_pl, e.title_add AS title_add, e.buy AS buy, "
    "s.sort1 AS sort1, s.sort2 AS sort2, s.sort3 AS sort3";

// Inner joins, so an entry whose ingredient, unit or store category has no row drops out. The
// aliases must match those used in itemColumns.
constexpr std::string_view itemJoins = " FROM olvapp_ingrediententry e"
                                       " INNER JOIN olvapp_ingredient i ON i.uid = e.ingredient"
                                       " INNER JOIN olvapp_ingredientunit u ON u.uid = e.unit"
                                       " INNER JOIN olvapp_storecat s ON s.uid = i.cat_store";

ShoppingRow rowOf(const Statement& s)
{
    ShoppingRow row;
    readIngredientEntryColumns(s, row);
    row.catid = s.integerOr("catid", 0);
    row.sort1 = s.integerOr("sort1", 0);
    row.sort2 = s.integerOr("sort2", 0);
    row.sort3 = s.integerOr("sort3", 0);
    // Must follow the column reads, because the key is built from the ingredient, title_add and
    // unit just stored in the row.
    row.keys = {itemKeyOf(row)};
    return row;
}

} // namespace

ShoppingItemKey itemKeyOf(const ShoppingRow& row)
{
    return {.ingredient = row.ingredid, .titleAdd = row.title_add, .unit = row.unitid};
}

std::vector<ShoppingCategory> readShoppingCategories(const Database& db, int sortId)
{
    // A column name cannot be a bound parameter, so it becomes part of the statement's text. It is
    // taken from a fixed table, where ids other than 1 and 2 give sort3.
    const std::string col(shoppingSortOrder(sortId).col);
    std::vector<ShoppingCategory> categories;
    // DISTINCT leaves one row for a category however many of its entries are to buy, since all
    // three selected columns come from olvapp_storecat. Units are not joined here, so a category
    // can appear whose entries readShoppingListRows drops for want of a unit row.
    Statement s = db.prepare("SELECT DISTINCT s.uid AS uid, s.title AS title, s." + col +
                             " AS sortkey FROM olvapp_storecat s"
                             " INNER JOIN olvapp_ingredient i ON s.uid = i.cat_store"
                             " INNER JOIN olvapp_ingrediententry e ON i.uid = e.ingredient"
                             " WHERE e.buy = 1 ORDER BY sortkey, uid");
    while (s.next()) {
        categories.push_back({.uid = s.integerOr("uid", 0), .title = s.textOr("title", "")});
    }
    return categories;
}

// UNION ALL: two equal entries of one recipe are two rows, so both amounts count.
std::vector<ShoppingRow> readShoppingListRows(const Database& db, int sortId)
{
    const std::string col(shoppingSortOrder(sortId).col);
    // The user's own entries carry recipe 0 and are read without the join to olvapp_recipe; the
    // two conditions on e.recipe keep an entry from falling into both selects. The closing ORDER
    // BY sorts the combined result by output names, which is why sort1 to sort3 are selected. It
    // brings rows with the same titles and unit together, which matters because mergeShoppingRows
    // joins neighbours only.
    const std::string sql = "SELECT s.uid AS catid, r.uid AS recipeid, " + std::string(itemColumns) +
                            std::string(itemJoins) + " INNER JOIN olvapp_recipe r ON r.uid = e.recipe" +
                            " WHERE e.buy = 1 AND e.recipe <> 0"
                            " UNION ALL SELECT s.uid AS catid, e.recipe AS recipeid, " +
                            std::string(itemColumns) + std::string(itemJoins) +
                            " WHERE e.buy = 1 AND e.recipe = 0"
                            " ORDER BY " + col + ", catid, title_si, title_add, unit_si";
    std::vector<ShoppingRow> rows;
    Statement s = db.prepare(sql);
    while (s.next()) {
        rows.push_back(rowOf(s));
    }
    return rows;
}

} // namespace olv
