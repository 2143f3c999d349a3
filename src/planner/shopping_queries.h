#pragma once

#include "shell/database/database.h"
#include "shell/shopping/same_shopping_item.h"

#include <cstdint>
#include <string>
#include <vector>

namespace olv {

// A store category that holds at least one entry to buy.
struct ShoppingCategory {
    std::int64_t uid = 0;
    std::string title;
};

// One entry to buy with its unit, ingredient and store category. NULL columns read
// as 0 and "".
struct ShoppingRow {
    std::int64_t catid = 0;
    std::int64_t recipeid = 0; // 0: one of the user's own entries
    double amount = 0;
    double amount_planner = 0;
    std::int64_t unitid = 0;
    std::string unit_si;
    std::string unit_pl;
    std::int64_t useunit = 0;
    std::int64_t useamount = 0;
    std::int64_t ingredid = 0;
    std::string title_si;
    std::string title_pl;
    std::string title_add;
    std::int64_t buy = 0;
    std::int64_t sort1 = 0;
    std::int64_t sort2 = 0;
    std::int64_t sort3 = 0;
    // The entries the line stands for: its own key, and after a merge the keys of
    // every row merged into it, each once.
    std::vector<ShoppingItemKey> keys;
};

// The row's ingredient, title_add and unit, as sameShoppingItem compares them.
ShoppingItemKey itemKeyOf(const ShoppingRow& row);

// The store categories with an entry to buy (by ingredient, whatever its unit or
// recipe), each once, in the order of `sortId` (shoppingSortOrder), ties by uid.
std::vector<ShoppingCategory> readShoppingCategories(const Database& db, int sortId);

// Every entry to buy of a recipe (that has a row) and of the user's own, with an
// ingredient, unit and store category row: by the order's column, the category,
// the ingredient's title, title_add and the unit's title. Equal entries stay apart.
std::vector<ShoppingRow> readShoppingListRows(const Database& db, int sortId);

} // namespace olv
