#pragma once

#include "platform/files/files.h"

#include <string_view>

namespace olv {

// The two files on the update server, under its base address.
inline constexpr std::string_view serverStatusPath = "/olvapp-status.txt";
inline constexpr std::string_view serverDatabasePath = "/olvapp-database.sqlite";

// The update's files in the documents folder, beside the live recipe database
// (recipeDatabaseName).
inline constexpr std::string_view statusUpdateFileName = "olvapp-status-update.txt";
inline constexpr std::string_view databaseUpdateFileName = "olvapp-database-update.sqlite";
// The live file's name while it is being replaced by the downloaded one.
inline constexpr std::string_view databaseOldFileName = "olvapp-database-old.sqlite";

// Removes an earlier download with its journals before the next one lands: a
// journal left by a merge that was cut short would otherwise be played into the
// new file. Missing files are no failure.
void removeDownloadedDatabase(Files& files);

} // namespace olv
