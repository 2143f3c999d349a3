#include "platform/text/word_wrap.h"

#include "platform/text/hyphenation.h"
#include "platform/text/line_breaks.h"
#include "platform/text/utf8.h"

#include <optional>

namespace olv {

namespace {

using Measure = std::function<float(std::string_view)>;

// The characters that end a line by themselves (LF, CR, VT, FF, NEL, LS, PS).
std::size_t lineEndLengthAtEnd(std::string_view text)
{
    for (std::string_view end : {"\xE2\x80\xA8", "\xE2\x80\xA9", "\xC2\x85", "\n", "\r", "\v", "\f"}) {
        if (text.ends_with(end)) {
            return end.size();
        }
    }
    return 0;
}

// A line's text without the spaces and the line end it broke at.
std::string_view withoutBreakSpace(std::string_view line)
{
    while (!line.empty()) {
        if (const std::size_t n = lineEndLengthAtEnd(line); n > 0) {
            line.remove_suffix(n);
        } else if (line.back() == ' ') {
            line.remove_suffix(1);
        } else {
            break;
        }
    }
    return line;
}

// A character a hyphenated word is made of: an ASCII or Latin-1 letter, or a letter
// of another script (which the dictionary then declines). Punctuation such as
// quotes and dashes, symbols, U+FFFD and emoji end a word.
bool isWordCharacter(std::string_view character)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned int>(static_cast<unsigned char>(character[i])); };
    switch (character.size()) {
    case 1:
        return (byte(0) >= 'a' && byte(0) <= 'z') || (byte(0) >= 'A' && byte(0) <= 'Z');
    case 2: {
        const unsigned int code = ((byte(0) & 0x1Fu) << 6) | (byte(1) & 0x3Fu);
        return code >= 0xC0 && code != 0xD7 && code != 0xF7;
    }
    case 3: {
        const unsigned int code = ((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
        return !(code >= 0x2000 && code < 0x2C00) && code != 0xFFFD;
    }
    default:
        return false;
    }
}

class LineFiller {
public:
    LineFiller(std::string_view text, float width, const Measure& measure, const Hyphenation* hyphenation,
               std::vector<std::string>& lines)
        : text_(text), width_(width), measure_(measure), hyphenation_(hyphenation), lines_(lines)
    {
    }

    void fill()
    {
        const std::vector<LineBreak> breaks = lineBreaks(text_);
        std::size_t lineStart = 0;
        std::size_t lastFit = 0; // the end of the longest line that fits so far; lineStart when none
        for (std::size_t i = 0; i < breaks.size(); ++i) {
            if (breaks[i] == LineBreak::none) {
                continue;
            }
            const std::size_t end = i + 1;
            if (!fits(lineStart, end)) {
                if (lastFit > lineStart) {
                    emit(lineStart, lastFit, false);
                    lineStart = lastFit;
                }
                if (!fits(lineStart, end)) {
                    lineStart = splitOverlong(lineStart, end);
                }
            }
            lastFit = end;
            if (breaks[i] == LineBreak::mandatory) {
                emit(lineStart, end, false);
                lineStart = end;
                lastFit = end;
            }
        }
        if (text_.empty() || lineEndLengthAtEnd(text_) > 0) {
            lines_.emplace_back(); // the empty line after a final line end
        }
    }

private:
    std::string_view lineText(std::size_t from, std::size_t to) const
    {
        return withoutBreakSpace(text_.substr(from, to - from));
    }

    bool fits(std::size_t from, std::size_t to) const
    {
        return width_ <= 0.0f || measure_(lineText(from, to)) <= width_;
    }

    bool fitsWithHyphen(std::size_t from, std::size_t to) const
    {
        return measure_(std::string(lineText(from, to)) + "-") <= width_;
    }

    void emit(std::size_t from, std::size_t to, bool hyphen)
    {
        lines_.emplace_back(lineText(from, to));
        if (hyphen) {
            lines_.back() += '-';
        }
    }

    // The hyphenation points of the words in [from, to), as offsets in the text.
    std::vector<std::size_t> hyphenationPoints(std::size_t from, std::size_t to) const
    {
        std::vector<std::size_t> points;
        if (hyphenation_ == nullptr) {
            return points;
        }
        std::optional<std::size_t> wordStart;
        for (std::size_t at = from; at <= to;) {
            const std::size_t next = at < to ? nextCharacterStart(text_, at) : to + 1;
            const bool inWord = at < to && isWordCharacter(text_.substr(at, next - at));
            if (inWord && !wordStart) {
                wordStart = at;
            } else if (!inWord && wordStart) {
                for (std::size_t point : hyphenation_->points(text_.substr(*wordStart, at - *wordStart))) {
                    points.push_back(*wordStart + point);
                }
                wordStart.reset();
            }
            at = next;
        }
        return points;
    }

    // Puts the beginning of [from, to), which is too wide for a line of its own, on
    // full lines: split at the last hyphenation point that fits, else after the last
    // character that fits (at least one). Returns where the rest, which fits, starts.
    std::size_t splitOverlong(std::size_t from, std::size_t to)
    {
        const std::vector<std::size_t> points = hyphenationPoints(from, to);
        while (!fits(from, to)) {
            std::size_t cut = 0;
            for (auto it = points.rbegin(); it != points.rend(); ++it) {
                if (*it > from && fitsWithHyphen(from, *it)) {
                    cut = *it;
                    break;
                }
            }
            if (cut != 0) {
                emit(from, cut, true);
                from = cut;
                continue;
            }
            cut = nextCharacterStart(text_, from);
            for (std::size_t next = nextCharacterStart(text_, cut); next < to && fits(from, next);
                 next = nextCharacterStart(text_, next)) {
                cut = next;
            }
            emit(from, cut, false);
            from = cut;
        }
        return from;
    }

    std::string_view text_;
    float width_;
    const Measure& measure_;
    const Hyphenation* hyphenation_;
    std::vector<std::string>& lines_;
};

} // namespace

std::vector<std::string> wrapText(std::string_view text, float wrapWidth, const Measure& measure,
                                  const Hyphenation* hyphenation)
{
    const std::string valid = withValidUtf8(text);
    std::vector<std::string> lines;
    LineFiller(valid, wrapWidth, measure, hyphenation, lines).fill();
    return lines;
}

} // namespace olv
