/*
 * Filters, trims and replaces typed ingredient text, byte by byte and without any state. The
 * filter serves text still being entered; the other functions prepare finished text for a lookup
 * or a comparison.
 */
#include "planner/own_ingredient_text.h"

#include "platform/text/utf8.h"

#include <array>
#include <utility>

namespace olv {

namespace {

constexpr std::string_view droppedAtTheEnd = ",;.:-_#'+*!?=$%&/|\\()@[]{}<>";
// Stops the build when a character is added or lost by accident; the escaped backslash counts as
// one.
static_assert(droppedAtTheEnd.size() == 28);

struct WordReply {
    std::string_view trigger;
    std::string_view reply;
};

// No reply is the trigger of another row, so a reply is never replaced again.
constexpr std::array<WordReply, 14> wordTable{{
    {"aha", "soso"},
    {"Arsch", "sehr lustig"},
    {"Kack", "sehr lustig"},
    {"Kacke", "sehr lustig"},
    {"Scheiß", "sehr lustig"},
    {"Scheiße", "sehr lustig"},
    {"Scheiss", "sehr lustig"},
    {"Scheisse", "sehr lustig"},
    {"Einhorn", "leider ausverkauft"},
    {"Zuchini", "Zucchini"},
    {"fuck", "sehr lustig"},
    {"f*ck", "sehr lustig"},
    {"fck", "sehr lustig"},
    {"Dreck", "sehr lustig"},
}};

} // namespace

std::string filterIngredientText(std::string_view t)
{
    if (!t.empty() && t.front() == ' ') {
        return {};
    }
    if (t.size() > ingredientTextMaxBytes) {
        // The result can be shorter than the limit: if byte 30 is the first half of an "ä", 29
        // bytes remain. The cut text is returned at once, without the check of its last character.
        return std::string(cutAtCharacterBoundary(t, ingredientTextMaxBytes));
    }
    // One call drops one character: "Ei!!" becomes "Ei!".
    if (!t.empty() && droppedAtTheEnd.find(t.back()) != std::string_view::npos) {
        t.remove_suffix(1);
    }
    return std::string(t);
}

std::string lowerAsciiLetters(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        // The bytes of non-ASCII characters in UTF-8 are all 0x80 or above, so they never fall in
        // this range and stay whole.
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

// The result points into the caller's text, which must live at least as long.
std::string_view trimTrailingBlanks(std::string_view text)
{
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

std::string replaceByWordTable(std::string_view text)
{
    const std::string lowered = lowerAsciiLetters(text);
    for (const WordReply& row : wordTable) {
        // Both sides are lowered, so a trigger may be written in any case. Only the whole text
        // counts: "Ahaus" is left alone.
        if (lowerAsciiLetters(row.trigger) == lowered) {
            return std::string(row.reply);
        }
    }
    return std::string(text);
}

} // namespace olv
