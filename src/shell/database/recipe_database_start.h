#pragma once

#include "platform/files/files.h"
#include "shell/database/database.h"
#include "shell/database/file_copy.h"
#include "shell/database/recipe_queries.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

namespace olv {

// The recipe database's file name, in the resource folder and in the documents folder.
inline constexpr std::string_view recipeDatabaseName = "olvapp-database2.sqlite";
// Where an unusable documents copy is kept, so that what it still holds can be read
// from it; only the newest one is kept.
inline constexpr std::string_view damagedDatabaseName = "olvapp-database2.damaged.sqlite";

// Shown when neither the documents copy nor a fresh copy of the shipped file can be
// opened; the app quits when the button is pressed.
inline constexpr std::string_view databaseUnusableAlertTitle = "Rezepte nicht verfügbar";
inline constexpr std::string_view databaseUnusableAlertMessage =
    "Die Rezeptdatenbank konnte nicht geöffnet werden. Die App wird jetzt beendet. "
    "Bitte installiere die App neu.";
inline constexpr std::string_view databaseUnusableAlertButton = "OK";

// The open live database and the values start-up puts into the navigation state.
struct ReadyRecipeDatabase {
    Database olvDataBase;
    std::int64_t amountAvailRecipe = 0;
    FreshRecipeList fresh;
    CopyResult firstCopy = CopyResult::failed; // what the copy of the shipped file did
    bool replacedUnusableCopy = false;         // the documents copy was unusable and was replaced
    bool keptDamagedCopy = false;              // that copy now lies under damagedDatabaseName
};

enum class RecipeDatabaseFailure {
    noDocumentsPath, // no path can be formed: quit at once, without a message
    unusable,        // show the alert above, then quit
};

using RecipeDatabaseStart = std::variant<ReadyRecipeDatabase, RecipeDatabaseFailure>;

// The live database at `path` when it can be opened, is intact and holds the
// recipe table; none otherwise.
std::optional<Database> openRecipeDatabase(const std::filesystem::path& path);
// As openRecipeDatabase, without reading the whole file to check it: for a file that
// was checked whole in this run and has been written since only through SQLite.
std::optional<Database> openRecipeDatabaseCheckedThisRun(const std::filesystem::path& path);

// Makes the recipe database ready at start-up, in this order: copy the shipped file
// into the documents folder unless a copy is there; open the documents copy (an
// unusable one is moved aside under damagedDatabaseName and replaced once from the
// shipped file); add `fresh` and `favorite`; count the recipes; read the fresh
// recipes.
RecipeDatabaseStart prepareRecipeDatabase(Files& files);

} // namespace olv
