/*
 * Deletes the earlier download when its path can be resolved, and its journals in either case.
 */
#include "shell/update/update_files.h"

#include "shell/database/journal_files.h"

namespace olv {

void removeDownloadedDatabase(Files& files)
{
    if (const auto path = files.pathFor(databaseUpdateFileName, Folder::documents)) {
        files.remove(*path);
    }
    removeJournalsOf(files, databaseUpdateFileName);
}

} // namespace olv
