/*
 * Brings a recipe database up to the columns and rows the app needs. Each column goes through one
 * helper that looks before it adds, which lets a migration that stopped halfway be run again.
 */
#include "shell/database/migrations.h"

#include "shell/database/table_columns.h"

#include <string>
#include <string_view>

namespace olv {

namespace {

// Adds the column `name` with its declaration `type` unless `table` has it.
bool addColumnUnlessPresent(const Database& db, std::string_view table, std::string_view name,
                            std::string_view type)
{
    if (tableHasColumn(db, table, name)) {
        return true;
    }
    // Table, column and type cannot be bound as parameters, so they are joined into the text; pass
    // only fixed names from the code.
    const std::string sql =
        "ALTER TABLE " + std::string(table) + " ADD COLUMN \"" + std::string(name) + "\" " + std::string(type);
    return db.execute(sql);
}

} // namespace

bool addFreshColumn(const Database& db)
{
    // SQLite adds a NOT NULL column only with a default that is not NULL; rows already there then
    // read as '0'.
    return addColumnUnlessPresent(db, "olvapp_recipe", "fresh", "varchar(255) NOT NULL DEFAULT '0'");
}

bool addFavoriteColumn(const Database& db)
{
    return addColumnUnlessPresent(db, "olvapp_recipe", "favorite", "varchar(255) NOT NULL DEFAULT '0'");
}

bool runStartUpMigration(const Database& db)
{
    const bool fresh = addFreshColumn(db);
    // Both results are taken before they are combined, so favorite is tried even when fresh
    // failed.
    const bool favorite = addFavoriteColumn(db);
    return fresh && favorite;
}

bool runDownloadMigration(const Database& db)
{
    constexpr std::string_view entries = "olvapp_ingrediententry";
    // The chain stops at the first failure, and the steps before it stay written unless the caller
    // holds a transaction.
    return addColumnUnlessPresent(db, entries, "amount_planner", "float NOT NULL DEFAULT '0'") &&
           addColumnUnlessPresent(db, entries, "title_add", "varchar(255) NOT NULL DEFAULT ''") &&
           addColumnUnlessPresent(db, entries, "onplanner", "int(11) NOT NULL DEFAULT '0'") &&
           addColumnUnlessPresent(db, entries, "buy", "int(11) NOT NULL DEFAULT '0'") &&
           db.execute("INSERT OR REPLACE INTO olvapp_ingredient "
                      "(uid, title, pl_title, category, cat_lex, cat_store, used, suggest, recipes_amount) "
                      "VALUES (9999, 'Weitere Zutat', 'Weitere Zutat', 29, 0, 22, 0, 0, 0)") &&
           db.execute("UPDATE olvapp_ingredient SET cat_store = 22 WHERE cat_store = 0");
}

} // namespace olv
