#pragma once

#include "platform/files/files.h"

#include <string_view>

namespace olv {

// The four outcomes of copyFileTo.
enum class CopyResult {
    sourceMissing, // the source is not present; nothing happened
    targetPresent, // no overwrite asked and the target is there; nothing copied
    failed,        // the source read nothing, or the target could not be written
    copied,        // the whole source now stands unchanged under the target name
};

// True when `name` in `folder` can be opened for reading.
bool fileIsPresent(const Files& files, std::string_view name, Folder folder);

// Copies a file byte for byte. The copy is written under a temporary name next to
// the target and renamed when complete, so a half-written file never stands under
// the target's name.
CopyResult copyFileTo(Files& files, std::string_view sourceName, Folder sourceFolder, std::string_view targetName,
                      Folder targetFolder, bool overwrite);

} // namespace olv
