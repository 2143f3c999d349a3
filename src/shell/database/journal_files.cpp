/*
 * Appends each journal suffix to the full database name, extension included, and removes the path
 * that results.
 */
#include "shell/database/journal_files.h"

#include <string>

namespace olv {

void removeJournalsOf(Files& files, std::string_view name)
{
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        if (const auto path = files.pathFor(std::string(name) + suffix, Folder::documents)) {
            files.remove(*path);
        }
    }
}

} // namespace olv
