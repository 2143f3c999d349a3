#include "shell/update/downloaded_database_check.h"

#include "shell/database/table_columns.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace olv {

namespace {

struct TableColumns {
    std::string_view table;
    std::vector<std::string_view> columns;
};

// What the app's statements read; the downloaded file must bring all of it.
const std::vector<TableColumns> contentColumns = {
    {"olvapp_recipe", {"uid", "title", "description", "category", "mentor", "onplanner", "time", "persons",
                       "portionen"}},
    {"olvapp_recipecat", {"uid", "title"}},
    {"olvapp_ingredient", {"uid", "title", "pl_title", "category", "cat_lex", "cat_store", "used", "suggest", "main",
                           "recipes_amount"}},
    {"olvapp_ingrediententry", {"uid", "recipe", "ingredient", "unit", "amount"}},
    {"olvapp_ingredientunit", {"uid", "title", "pl_title", "useunit", "useamount"}},
    {"olvapp_storecat", {"uid", "title", "sort1", "sort2", "sort3"}},
    {"olvapp_mentor", {"uid", "name", "lastname", "description", "recipes_amount"}},
    {"olvapp_cookingstep", {"uid", "recipe", "description"}},
    {"olvapp_spice", {"uid", "title"}},
    {"olvapp_recipe_spice_mm", {"uid_local", "uid_foreign"}},
};

// The columns the app adds to a downloaded file.
const std::vector<TableColumns> addedColumns = {
    {"olvapp_ingrediententry", {"amount_planner", "title_add", "onplanner", "buy"}},
    {"olvapp_recipe", {"fresh", "favorite"}},
};

// The columns the app joins on or binds integers to: every row must hold an
// integer there, or the carry-over and the joins would quietly match nothing.
const std::vector<TableColumns> keyColumns = {
    {"olvapp_recipe", {"uid", "category", "mentor"}},
    {"olvapp_ingrediententry", {"recipe", "ingredient", "unit"}},
    {"olvapp_ingredient", {"uid", "cat_store"}},
    {"olvapp_recipecat", {"uid"}},
    {"olvapp_mentor", {"uid"}},
};

bool rejected(const char* why)
{
    std::fprintf(stderr, "olvapp: downloaded database rejected: %s\n", why);
    return false;
}

bool isIntact(const Database& db)
{
    Statement check = db.prepare("PRAGMA quick_check");
    return check.next() && check.textOr("quick_check", "") == "ok";
}

bool holdsTrigger(const Database& db)
{
    Statement triggers = db.prepare("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger'");
    // A file whose schema cannot even be read counts as holding one.
    return !triggers.next() || triggers.integerAt(0) > 0;
}

bool isTable(const Database& db, std::string_view name)
{
    return db.count("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?", {name}) == 1;
}

bool holdsColumns(const Database& db, const std::vector<TableColumns>& tables)
{
    for (const TableColumns& t : tables) {
        if (!isTable(db, t.table)) {
            return false;
        }
        for (std::string_view column : t.columns) {
            if (!tableHasColumn(db, t.table, column)) {
                return false;
            }
        }
    }
    return true;
}

// One pass over each table for all its key columns. The names come from the fixed
// tables above, never from the file, so they may stand in the statement's text.
bool holdsIntegerKeys(const Database& db)
{
    for (const TableColumns& t : keyColumns) {
        std::string sql = "SELECT COUNT(*) FROM \"" + std::string(t.table) + "\" WHERE 0";
        for (std::string_view column : t.columns) {
            sql += " OR typeof(\"" + std::string(column) + "\") <> 'integer'";
        }
        Statement others = db.prepare(sql);
        if (!others.next() || others.integerAt(0) != 0) {
            return false;
        }
    }
    return true;
}

bool holdsUniqueRecipeUids(const Database& db)
{
    Statement repeated = db.prepare("SELECT COUNT(*) - COUNT(DISTINCT uid) FROM olvapp_recipe");
    return repeated.next() && repeated.integerAt(0) == 0;
}

} // namespace

bool hasSqliteHeader(const Files& files, const std::filesystem::path& path)
{
    const auto head = files.readFirst(path, 6);
    return head && *head == "SQLite";
}

bool holdsRecipeContent(const Database& downloaded)
{
    if (!isIntact(downloaded)) {
        return rejected("damaged");
    }
    if (holdsTrigger(downloaded)) {
        return rejected("it holds a trigger");
    }
    if (!holdsColumns(downloaded, contentColumns)) {
        return rejected("a table or column is missing");
    }
    if (!holdsIntegerKeys(downloaded)) {
        return rejected("a key column holds something other than whole numbers");
    }
    if (!holdsUniqueRecipeUids(downloaded)) {
        return rejected("a recipe uid is repeated");
    }
    return true;
}

bool holdsEverythingTheAppReads(const Database& downloaded)
{
    if (!holdsColumns(downloaded, contentColumns) || !holdsColumns(downloaded, addedColumns)) {
        return rejected("the migration did not complete");
    }
    if (downloaded.count("SELECT COUNT(*) FROM olvapp_ingredient WHERE uid = 9999") != 1) {
        return rejected("the ingredient 9999 could not be written");
    }
    return true;
}

} // namespace olv
