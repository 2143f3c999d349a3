/*
 * Resolves a font name to a file path inside the resource folder by an exact, case-sensitive
 * search of a fixed table; a name outside the table gives nullopt, and the caller chooses the
 * substitute.
 */
#include "platform/text/font_registry.h"

#include <array>
#include <utility>

namespace olv {

namespace {

// Keep in step with assets/fonts/CMakeLists.txt, which copies these files.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> registeredFonts{{
    {"KelvoSansOffice", "fonts/Roboto-Regular.ttf"},
    {"KelvoSansOffice-Italic", "fonts/Roboto-Italic.ttf"},
    {"KelvoSansOffice-Bold", "fonts/Roboto-Bold.ttf"},
    {"KelvoSans-Medium", "fonts/Roboto-Medium.ttf"},
    {"KelvoSans-MediumItalic", "fonts/Roboto-MediumItalic.ttf"},
    {"KelvoSerifOffice", "fonts/LiberationSerif-Regular.ttf"},
    {"KelvoSerifOffice-Bold", "fonts/LiberationSerif-Bold.ttf"},
}};

} // namespace

std::optional<std::string_view> fontFileFor(std::string_view fontName)
{
    for (const auto& [name, file] : registeredFonts) {
        if (name == fontName) {
            // The view points at a string literal, so it stays valid for the whole run.
            return file;
        }
    }
    return std::nullopt;
}

} // namespace olv
