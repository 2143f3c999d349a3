/*
 * Chooses folders by trying candidates in a fixed order and returning the first that qualifies.
 * Neither function creates a folder.
 */
#include "app/app_paths.h"

#include <cstdlib>
#include <system_error>

namespace olv {

namespace fs = std::filesystem;

fs::path defaultDocumentsDir()
{
    // A relative value counts as unset, as the folder would otherwise change with the working
    // directory.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && fs::path(dataHome).is_absolute()) {
        return fs::path(dataHome) / "olvapp";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && fs::path(home).is_absolute()) {
        return fs::path(home) / ".local" / "share" / "olvapp";
    }
    return {};
}

fs::path resourceDirFor(const std::optional<fs::path>& given, const fs::path& builtDir, const fs::path& programDir)
{
    if (given) {
        return *given;
    }
    std::error_code ec;
    // With the error code, a failed lookup counts as false instead of throwing.
    if (!builtDir.empty() && fs::is_directory(builtDir, ec)) {
        return builtDir;
    }
    return programDir / "resources";
}

} // namespace olv
