#pragma once

#include "platform/files/files.h"
#include "shell/database/database.h"
#include "shell/database/recipe_queries.h"
#include "shell/update/merge_step.h"

#include <cstdint>

namespace olv {

// The values of the navigation state that describe the live recipe database.
struct LiveRecipeCounts {
    std::int64_t amountAvailRecipe = 0;
    FreshRecipeList fresh; // freshRecipeList and freshRecipeListAmount
};

// Merges the downloaded database (databaseUpdateFileName) with the user's state
// and puts it live in place of `olvDataBase`:
//  - the file must begin with "SQLite", be intact, hold no trigger and hold every
//    table and content column the app reads; it is opened so that nothing in it
//    runs while it is migrated;
//  - it must hold more recipes than `counts.amountAvailRecipe`;
//  - the download migration, the planner recipes with their portions, the planner
//    lines, the own entries, the fresh marks and the favourites are written into it
//    in one transaction: if any of it fails, none of it is stored;
//  - then the files are swapped (swapInDownloadedDatabase).
// True only when the new file is live and open with the user's state; `counts`
// then holds its recipe count and fresh recipes. On false the live file, the
// handle on it and `counts` are as they were, and the download is removed with its
// journals.
bool mergeDownloadedDatabase(Files& files, Database& olvDataBase, LiveRecipeCounts& counts,
                             const MergeProbe& probe = {});

} // namespace olv
