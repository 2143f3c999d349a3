/*
 * Turns a chapter's text into a number, ignoring blanks around it.
 */
#include "shell/navigation/scene_options.h"

#include <charconv>

namespace olv {

std::optional<int> chapterNumber(std::string_view chapterNr)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!chapterNr.empty() && isBlank(chapterNr.front())) {
        chapterNr.remove_prefix(1);
    }
    while (!chapterNr.empty() && isBlank(chapterNr.back())) {
        chapterNr.remove_suffix(1);
    }
    int value = 0;
    const char* end = chapterNr.data() + chapterNr.size();
    const auto [ptr, ec] = std::from_chars(chapterNr.data(), end, value);
    // The whole text must be used up: " 10\n" gives 10, while "7a" stops before the "a" and gives
    // none, as does a number too large for int.
    if (chapterNr.empty() || ec != std::errc{} || ptr != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace olv
