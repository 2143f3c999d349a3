/*
 * Shortens UTF-8 texts for lists, counting characters instead of bytes. Titles and descriptions
 * share the length test and the cut but end differently: a title goes back to its last blank, a
 * description may stop inside a word.
 */
#include "shell/text/list_text_cut.h"

#include <algorithm>

namespace olv {
namespace {

constexpr std::string_view ellipsis = "...";

// In UTF-8 each byte after a character's first has the top bits 10; leaving these out makes "ä"
// count as one.
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Whether the text is longer than the cut. A full length that was not read (0, or
// smaller than what is there) is taken from the text itself.
bool exceeds(std::string_view text, std::int64_t nchars, std::size_t cutLength)
{
    const auto counted = static_cast<std::int64_t>(countCharacters(text));
    return std::max(nchars, counted) > static_cast<std::int64_t>(cutLength);
}

} // namespace

std::size_t countCharacters(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text) {
        count += isContinuationByte(c) ? 0 : 1;
    }
    return count;
}

std::string firstCharacters(std::string_view text, std::size_t count)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Cuts before the first byte of the character after the last one wanted, so no character
        // is split: "Käse" with count 2 stops at byte 3 and gives "Kä".
        if (!isContinuationByte(text[i]) && characters++ == count) {
            return std::string(text.substr(0, i));
        }
    }
    return std::string(text);
}

std::string shownListTitle(std::string_view title, std::int64_t nchars, std::size_t cutLength)
{
    if (!exceeds(title, nchars, cutLength)) {
        return std::string(title);
    }
    std::string cut = firstCharacters(title, cutLength);
    const std::size_t lastBlank = cut.rfind(' ');
    if (lastBlank != std::string::npos) {
        // The blank itself stays: "Rote Grütze" cut to 7 characters is "Rote Gr" and becomes "Rote
        // ...". A cut without a blank is kept whole.
        cut.resize(lastBlank + 1);
    }
    return cut + std::string(ellipsis);
}

std::string shownDescription(std::string_view description, std::int64_t nchars, std::size_t cutLength)
{
    if (!exceeds(description, nchars, cutLength)) {
        return std::string(description);
    }
    return firstCharacters(description, cutLength) + std::string(ellipsis);
}

} // namespace olv
