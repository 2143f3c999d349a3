#pragma once

#include "platform/files/files.h"

#include <string_view>

namespace olv {

// Removes the journal files SQLite keeps beside the database `name` of the
// documents folder (-journal, -wal, -shm). A journal left by one file would be
// played into whatever file next stands under that name, so it goes with the file
// it belongs to. Missing journals are no failure.
void removeJournalsOf(Files& files, std::string_view name);

} // namespace olv
