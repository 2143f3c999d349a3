#include "shell/database/recipe_database_start.h"

#include "shell/database/journal_files.h"
#include "shell/database/migrations.h"

#include <cstdio>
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

// Moves the unusable documents copy to damagedDatabaseName, in place of an earlier
// one. True when it lies there now.
bool keepDamagedCopy(Files& files, const std::filesystem::path& live)
{
    const auto damaged = files.pathFor(damagedDatabaseName, Folder::documents);
    if (!damaged) {
        return false;
    }
    files.remove(*damaged); // none there is no failure
    removeJournalsOf(files, damagedDatabaseName);
    if (!files.rename(live, *damaged)) {
        std::fprintf(stderr, "olvapp: the damaged recipe database could not be kept aside\n");
        return false;
    }
    return true;
}

} // namespace

std::optional<Database> openRecipeDatabase(const std::filesystem::path& path)
{
    auto db = openRecipeDatabaseCheckedThisRun(path);
    if (!db || !isIntact(*db)) {
        return std::nullopt;
    }
    return db;
}

std::optional<Database> openRecipeDatabaseCheckedThisRun(const std::filesystem::path& path)
{
    auto db = Database::open(path, OpenMode::existingFile);
    if (!db || !holdsRecipeTable(*db)) {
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
    bool keptDamaged = false;
    if (!db) {
        // Only a copy of an earlier start holds the user's state; a copy that failed
        // this start left nothing in place.
        if (firstCopy == CopyResult::targetPresent) {
            keptDamaged = keepDamagedCopy(files, *path);
        }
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
    ready.keptDamagedCopy = keptDamaged;
    return ready;
}

} // namespace olv
