#include "shell/database/recipe_database_start.h"

#include "shell/database/journal_files.h"
#include "shell/database/migrations.h"

#include <string>

namespace olv {

namespace {

bool isIntact(const Database& db)
{
    Statement check = db.prepare("PRAGMA quick_check");
    return check.next() && check.textOr("quick_check", "") == "ok";
}

bool holdsRecipeTable(const Database& db)
{
    return db.count("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'olvapp_recipe'") > 0;
}

} // namespace

std::optional<Database> openRecipeDatabase(const std::filesystem::path& path)
{
    auto db = Database::open(path, OpenMode::existingFile);
    if (!db || !isIntact(*db) || !holdsRecipeTable(*db)) {
        return std::nullopt;
    }
    return db;
}

RecipeDatabaseStart prepareRecipeDatabase(Files& files)
{
    const CopyResult firstCopy =
        copyFileTo(files, recipeDatabaseName, Folder::resource, recipeDatabaseName, Folder::documents, false);

    const auto path = files.pathFor(recipeDatabaseName, Folder::documents);
    if (!path) {
        return RecipeDatabaseFailure::noDocumentsPath;
    }
    auto db = openRecipeDatabase(*path);
    bool replaced = false;
    if (!db) {
        // A journal left by the unusable file would be played into its replacement.
        removeJournalsOf(files, recipeDatabaseName);
        replaced = copyFileTo(files, recipeDatabaseName, Folder::resource, recipeDatabaseName, Folder::documents,
                              true) == CopyResult::copied;
        if (replaced) {
            db = openRecipeDatabase(*path);
        }
    }
    if (!db) {
        return RecipeDatabaseFailure::unusable;
    }

    // A file that cannot take the columns (read-only, full) is still opened: the
    // failure has been reported, and the reads that need a column report theirs.
    static_cast<void>(runStartUpMigration(*db));
    ReadyRecipeDatabase ready;
    ready.amountAvailRecipe = countRecipes(*db);
    ready.fresh = getFreshRecipeList(*db);
    ready.olvDataBase = std::move(*db);
    ready.firstCopy = firstCopy;
    ready.replacedUnusableCopy = replaced;
    return ready;
}

} // namespace olv
