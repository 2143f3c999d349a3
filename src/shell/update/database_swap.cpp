#include "shell/update/database_swap.h"

#include "shell/database/journal_files.h"
#include "shell/database/recipe_database_start.h"
#include "shell/update/update_files.h"

#include <cstdio>

namespace olv {

namespace {

bool failed(const char* step)
{
    std::fprintf(stderr, "olvapp: update: %s failed; the recipe database stays as it was\n", step);
    return false;
}

// The live file comes back under its name and the handle opens on it again. Should
// the rename fail too, the handle opens on the old name for this run, and the next
// start moves the file back.
void putLiveFileBack(Files& files, Database& olvDataBase, const DatabaseSwapPaths& paths)
{
    removeJournalsOf(files, recipeDatabaseName);
    const bool back = files.rename(paths.old, paths.live);
    auto reopened = openRecipeDatabase(back ? paths.live : paths.old);
    olvDataBase = reopened ? std::move(*reopened) : Database();
}

} // namespace

std::optional<DatabaseSwapPaths> databaseSwapPaths(const Files& files)
{
    auto live = files.pathFor(recipeDatabaseName, Folder::documents);
    auto download = files.pathFor(databaseUpdateFileName, Folder::documents);
    auto old = files.pathFor(databaseOldFileName, Folder::documents);
    if (!live || !download || !old) {
        return std::nullopt;
    }
    return DatabaseSwapPaths{std::move(*live), std::move(*download), std::move(*old)};
}

bool swapInDownloadedDatabase(Files& files, Database& olvDataBase, const DatabaseSwapPaths& paths,
                              const MergeProbe& probe)
{
    reach(probe, MergeStep::closeLive);
    olvDataBase.close();

    reach(probe, MergeStep::renameLiveToOld);
    if (!files.rename(paths.live, paths.old)) {
        auto reopened = openRecipeDatabase(paths.live);
        olvDataBase = reopened ? std::move(*reopened) : Database();
        return failed("renaming the live file");
    }
    reach(probe, MergeStep::renameDownloadToLive);
    if (!files.rename(paths.download, paths.live)) {
        putLiveFileBack(files, olvDataBase, paths);
        return failed("renaming the downloaded file");
    }
    reach(probe, MergeStep::reopenLive);
    // The downloaded file was checked whole when it was opened for the merge.
    auto reopened = openRecipeDatabaseCheckedThisRun(paths.live);
    if (!reopened) {
        putLiveFileBack(files, olvDataBase, paths); // the download is dropped
        return failed("opening the downloaded file");
    }
    olvDataBase = std::move(*reopened);

    reach(probe, MergeStep::removeOld);
    if (!files.remove(paths.old)) {
        std::fprintf(stderr, "olvapp: update: the old recipe database is removed at the next start\n");
    }
    return true;
}

void recoverRecipeDatabase(Files& files)
{
    removeDownloadedDatabase(files);
    const auto paths = databaseSwapPaths(files);
    if (!paths || !files.canRead(paths->old)) {
        return;
    }
    if (openRecipeDatabase(paths->live)) {
        files.remove(paths->old);
        return;
    }
    removeJournalsOf(files, recipeDatabaseName); // they belong to the unusable file
    if (files.rename(paths->old, paths->live)) {
        std::fprintf(stderr, "olvapp: the recipe database of an interrupted update was put back\n");
    }
}

} // namespace olv
