/*
 * Stores tick-offs by setting buy to 0, either for a list of item keys or for all ingredients of a
 * store category.
 */
#include "planner/shopping_edits.h"

#include "shell/database/transaction.h"

namespace olv {
namespace {

SqlValue valueOf(const std::optional<std::int64_t>& uid)
{
    return uid ? SqlValue(*uid) : SqlValue();
}

} // namespace

bool tickOffShoppingEntries(const Database& db, const std::vector<ShoppingItemKey>& keys)
{
    // All keys share one transaction, and a failed update returns before the commit is reached. An
    // empty key list runs no update, and the result is then the commit's alone.
    Transaction transaction(db);
    for (const ShoppingItemKey& key : keys) {
        if (!db.execute("UPDATE olvapp_ingrediententry SET buy = 0 WHERE ingredient = ? AND title_add = ? AND unit = ?",
                        {valueOf(key.ingredient), key.titleAdd, valueOf(key.unit)})) {
            return false;
        }
    }
    return transaction.commit();
}

bool tickOffShoppingCategory(const Database& db, std::int64_t categoryID)
{
    return db.execute("UPDATE olvapp_ingrediententry SET buy = 0 "
                      "WHERE ingredient IN (SELECT uid FROM olvapp_ingredient WHERE cat_store = ?)",
                      {categoryID});
}

} // namespace olv
