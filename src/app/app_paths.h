#pragma once

#include <filesystem>
#include <optional>

namespace olv {

// The documents folder when none is given: $XDG_DATA_HOME/olvapp, else
// ~/.local/share/olvapp; empty when neither can be formed.
std::filesystem::path defaultDocumentsDir();

// The resource folder: the one given, else the build's own (when it exists), else
// "resources" beside the program.
std::filesystem::path resourceDirFor(const std::optional<std::filesystem::path>& given,
                                     const std::filesystem::path& builtDir,
                                     const std::filesystem::path& programDir);

} // namespace olv
