#include "shell/update/merge_downloaded_database.h"

#include "shell/database/migrations.h"
#include "shell/database/app_indexes.h"
#include "shell/database/transaction.h"
#include "shell/update/database_swap.h"
#include "shell/update/downloaded_database_check.h"
#include "shell/update/fresh_marking.h"
#include "shell/update/untouched_user_state.h"
#include "shell/update/update_files.h"
#include "shell/update/user_state.h"

#include <cstdio>
#include <optional>

namespace olv {

namespace {

template <typename T>
std::optional<T> failed(const char* what)
{
    std::fprintf(stderr, "olvapp: update: %s failed; nothing was carried over\n", what);
    return std::nullopt;
}

// Migrates the downloaded file and writes the user's state into it, all in one
// transaction. Gives the downloaded file's fresh recipes.
std::optional<FreshRecipeList> carryUserState(const Database& live, const Database& downloaded,
                                              const MergeProbe& probe)
{
    Transaction transaction(downloaded);
    if (!transaction.begun()) {
        return failed<FreshRecipeList>("opening a transaction");
    }
    reach(probe, MergeStep::migrateDownload, &downloaded);
    const bool linesMayHoldState = bringsPlannerLineColumns(downloaded);
    if (!runDownloadMigration(downloaded)) {
        return failed<FreshRecipeList>("migrating the downloaded database");
    }
    if (!clearPlannerState(downloaded, linesMayHoldState)) {
        return failed<FreshRecipeList>("clearing the planner of the downloaded file");
    }
    if (!addAppIndexes(downloaded)) {
        return failed<FreshRecipeList>("adding the app's indexes");
    }

    reach(probe, MergeStep::readUserState, &downloaded);
    const auto state = readUserState(live);
    if (!state) {
        return failed<FreshRecipeList>("reading the planner and the favourites");
    }
    reach(probe, MergeStep::carryPlannerRecipes, &downloaded);
    if (!carryPlannerRecipes(downloaded, state->plannerRecipes)) {
        return failed<FreshRecipeList>("carrying the planner recipes");
    }
    reach(probe, MergeStep::carryPlannerLines, &downloaded);
    if (!carryPlannerLines(downloaded, state->plannerLines)) {
        return failed<FreshRecipeList>("carrying the planner lines");
    }
    reach(probe, MergeStep::carryOwnEntries, &downloaded);
    if (!carryOwnEntries(downloaded, state->ownEntries)) {
        return failed<FreshRecipeList>("carrying the own entries");
    }
    reach(probe, MergeStep::markFresh, &downloaded);
    if (!addFreshColumn(downloaded) || !clearFreshMarks(downloaded) || !markFreshRecipes(live, downloaded)) {
        return failed<FreshRecipeList>("marking the fresh recipes");
    }
    FreshRecipeList fresh = getFreshRecipeList(downloaded);

    reach(probe, MergeStep::carryFavorites, &downloaded);
    if (!addFavoriteColumn(downloaded) || !clearFavorites(downloaded) || !carryFavorites(downloaded, state->favorites)) {
        return failed<FreshRecipeList>("carrying the favourites");
    }
    if (!holdsEverythingTheAppReads(downloaded)) {
        return std::nullopt;
    }
    reach(probe, MergeStep::commitDownload, &downloaded);
    if (!transaction.commit()) {
        return failed<FreshRecipeList>("storing the downloaded database");
    }
    return fresh;
}

// The downloaded file is the app's own until the swap, and it is dropped whenever a
// step fails or the app stops before the swap; so its transaction keeps the rollback
// journal in memory rather than copying every changed page into a journal file. The
// commit still syncs the file itself before the swap renames it. This also takes a
// file out of WAL mode, whose second file the renames of the swap would leave behind.
bool usesPrivateJournal(const Database& downloaded)
{
    Statement mode = downloaded.prepare("PRAGMA journal_mode = MEMORY");
    return mode.next() && mode.textOr("journal_mode", "") == "memory" &&
           downloaded.execute("PRAGMA synchronous = FULL");
}

bool mergeAndSwap(Files& files, const DatabaseSwapPaths& paths, Database& olvDataBase, LiveRecipeCounts& counts,
                  const MergeProbe& probe)
{
    reach(probe, MergeStep::checkHeader);
    if (!hasSqliteHeader(files, paths.download)) {
        return false;
    }
    reach(probe, MergeStep::openDownload);
    auto downloaded = Database::open(paths.download, OpenMode::untrustedFile);
    if (!downloaded || !holdsRecipeContent(*downloaded) || !usesPrivateJournal(*downloaded)) {
        return false;
    }
    const std::int64_t newCount = countRecipes(*downloaded);
    if (newCount <= counts.amountAvailRecipe) {
        return false;
    }
    auto fresh = carryUserState(olvDataBase, *downloaded, probe);
    downloaded->close();
    if (!fresh || !swapInDownloadedDatabase(files, olvDataBase, paths, probe)) {
        return false;
    }
    counts = {newCount, std::move(*fresh)};
    return true;
}

} // namespace

bool mergeDownloadedDatabase(Files& files, Database& olvDataBase, LiveRecipeCounts& counts, const MergeProbe& probe)
{
    const auto paths = databaseSwapPaths(files);
    if (!paths) {
        return false;
    }
    if (!mergeAndSwap(files, *paths, olvDataBase, counts, probe)) {
        // A rejected download is of no further use; it would only take up room.
        removeDownloadedDatabase(files);
        return false;
    }
    return true;
}

} // namespace olv
