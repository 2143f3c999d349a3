/*
 * Resolves names and folders to paths and copies by reading the whole source into memory, writing
 * it to a .part file and renaming that onto the target.
 */
#include "shell/database/file_copy.h"

#include <string>

namespace olv {

bool fileIsPresent(const Files& files, std::string_view name, Folder folder)
{
    const auto path = files.pathFor(name, folder);
    return path && files.canRead(*path);
}

CopyResult copyFileTo(Files& files, std::string_view sourceName, Folder sourceFolder, std::string_view targetName,
                      Folder targetFolder, bool overwrite)
{
    if (!fileIsPresent(files, sourceName, sourceFolder)) {
        return CopyResult::sourceMissing;
    }
    if (!overwrite && fileIsPresent(files, targetName, targetFolder)) {
        return CopyResult::targetPresent;
    }
    const auto source = files.pathFor(sourceName, sourceFolder);
    const auto target = files.pathFor(targetName, targetFolder);
    const auto partial = files.pathFor(std::string(targetName) + ".part", targetFolder);
    if (!source || !target || !partial) {
        return CopyResult::failed;
    }
    const auto data = files.readAll(*source);
    // An empty source counts as a failure, so even with overwrite it cannot replace a filled
    // target.
    if (!data || data->empty()) {
        return CopyResult::failed;
    }
    if (!files.write(*partial, *data) || !files.rename(*partial, *target)) {
        // Reached after a failed write or a failed rename; either may leave a partial copy behind.
        files.remove(*partial);
        return CopyResult::failed;
    }
    return CopyResult::copied;
}

} // namespace olv
