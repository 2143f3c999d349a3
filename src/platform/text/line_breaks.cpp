#include "platform/text/line_breaks.h"

#include <linebreak.h>

#include <cctype>
#include <mutex>

namespace olv {

namespace {

bool isAsciiLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
// The first byte of a letter: an ASCII letter or any character beyond ASCII ("ä", "Ö").
bool startsLetter(char c) { return isAsciiLetter(c) || static_cast<unsigned char>(c) >= 0x80; }

// "z." where the letter stands alone: at the text's start or after a space.
bool singleLetterAbbreviationEndsAt(std::string_view text, std::size_t dot)
{
    return dot >= 1 && text[dot] == '.' && isAsciiLetter(text[dot - 1]) && (dot == 1 || text[dot - 2] == ' ');
}

// Whether the space at `at` belongs to a unit: "1,5 kg", "z. B.".
bool spaceStaysUnbroken(std::string_view text, std::size_t at)
{
    if (at == 0 || at + 1 >= text.size()) {
        return false;
    }
    const char before = text[at - 1];
    const char after = text[at + 1];
    if (isDigit(before) && (startsLetter(after) || after == '%')) {
        return true;
    }
    return singleLetterAbbreviationEndsAt(text, at - 1) && at + 2 < text.size() && isAsciiLetter(after) &&
           text[at + 2] == '.' && (at + 3 == text.size() || text[at + 3] == ' ' || text[at + 3] == ',');
}

} // namespace

std::vector<LineBreak> lineBreaks(std::string_view text)
{
    if (text.empty()) {
        return {};
    }
    static std::once_flag initialised;
    std::call_once(initialised, init_linebreak);

    std::vector<char> raw(text.size());
    set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(text.data()), text.size(), "de", raw.data());
    std::vector<LineBreak> breaks(text.size(), LineBreak::none);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (raw[i] == LINEBREAK_MUSTBREAK) {
            breaks[i] = LineBreak::mandatory;
        } else if (raw[i] == LINEBREAK_ALLOWBREAK && !(text[i] == ' ' && spaceStaysUnbroken(text, i))) {
            breaks[i] = LineBreak::allowed;
        }
    }
    return breaks;
}

} // namespace olv
