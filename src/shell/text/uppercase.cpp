/*
 * Turns UTF-8 text into capitals in three passes over one working copy: byte-sequence replacements
 * for umlauts and ß, a loop over the ASCII letters, then replacements for the accented vowels.
 */
#include "shell/text/uppercase.h"

#include <array>
#include <span>
#include <utility>

namespace olv {
namespace {

// Resumes after the inserted text, so a replacement is not searched again. `from` must not be
// empty: find would then match at every position and the loop would never end.
void replaceAll(std::string& text, std::string_view from, std::string_view to)
{
    std::size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
}

void replaceEach(std::string& text, std::span<const std::pair<std::string_view, std::string_view>> pairs)
{
    for (const auto& [from, to] : pairs) {
        replaceAll(text, from, to);
    }
}

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> umlautsAndSharpS{{
    {"ä", "Ä"},
    {"ö", "Ö"},
    {"ü", "Ü"},
    {"ß", "ss"},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 6> accentedVowels{{
    {"á", "Á"},
    {"à", "À"},
    {"â", "Â"},
    {"é", "É"},
    {"è", "È"},
    {"ê", "Ê"},
}};

} // namespace

std::string transformStringToUppercase(std::string_view text)
{
    if (text.empty()) {
        return "kein Text übergeben";
    }
    std::string result(text);
    // Has to run before the ASCII loop, which lifts the inserted "ss" to "SS": "Maß" becomes
    // "Mass", then "MASS".
    replaceEach(result, umlautsAndSharpS);
    // Plain ASCII letters only: the bytes of multi-byte characters are all above 127.
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    replaceEach(result, accentedVowels);
    return result;
}

} // namespace olv
