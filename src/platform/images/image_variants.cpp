/*
 * Picks the image file for a screen scale by trying suffixed names from the highest threshold
 * down, and falls back to the plain name without checking that it exists.
 */
#include "platform/images/image_variants.h"

#include <array>
#include <utility>

namespace olv {

namespace {

// Must stay in ascending order, as the lookup walks it backwards: a factor of 2.2 tries "@30",
// "@20", "@15", then the plain file.
constexpr std::array<std::pair<std::string_view, double>, 6> variants{{
    {"@15", 1.1},
    {"@20", 1.5},
    {"@30", 2.1},
    {"@33", 3.1},
    {"@40", 3.5},
    {"@50", 4.1},
}};

std::string withSuffix(std::string_view file, std::string_view suffix)
{
    const std::size_t slash = file.find_last_of('/');
    const std::size_t dot = file.find_last_of('.');
    const bool hasExtension = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    const std::size_t at = hasExtension ? dot : file.size();
    return std::string(file.substr(0, at)) + std::string(suffix) + std::string(file.substr(at));
}

} // namespace

std::string imageVariantFile(std::string_view file, double scaleFactor,
                             const std::function<bool(const std::string&)>& fileExists)
{
    for (auto it = variants.rbegin(); it != variants.rend(); ++it) {
        if (scaleFactor >= it->second) {
            std::string candidate = withSuffix(file, it->first);
            if (fileExists(candidate)) {
                return candidate;
            }
        }
    }
    return std::string(file);
}

} // namespace olv
