#pragma once

#include "platform/files/files.h"
#include "shell/database/database.h"
#include "shell/update/merge_step.h"

#include <filesystem>
#include <optional>

namespace olv {

// Where the live, the downloaded and the old recipe database lie.
struct DatabaseSwapPaths {
    std::filesystem::path live;
    std::filesystem::path download;
    std::filesystem::path old;
};

// The three paths in the documents folder; none when they cannot be formed.
std::optional<DatabaseSwapPaths> databaseSwapPaths(const Files& files);

// Puts the merged download live: closes `olvDataBase`, renames the live file to the
// old name and the download to the live name, reopens `olvDataBase` on it, and only
// then removes the old file. The first step that fails ends the swap: the live file
// goes back under its name and `olvDataBase` is reopened on it, and the result is
// false. True when the downloaded file is live and open; an old file that cannot
// be removed then is left for the next start.
bool swapInDownloadedDatabase(Files& files, Database& olvDataBase, const DatabaseSwapPaths& paths,
                              const MergeProbe& probe = {});

// At start-up, before the database is made ready: a download left by an update that
// was cut short is removed with its journals (it never went live, or it is live
// under the live name already). A swap that was cut short (the process killed or
// the device off) leaves the live file under the old name. When the live name holds
// no usable database, the old file takes it back; when it does, the swap had
// finished and the old file is removed.
void recoverRecipeDatabase(Files& files);

} // namespace olv
