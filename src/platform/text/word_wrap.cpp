#include "platform/text/word_wrap.h"

namespace olv {

namespace {

// The length of the UTF-8 character that starts at `i`.
std::size_t charLength(std::string_view s, std::size_t i)
{
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    while (i + n > s.size() && n > 1) {
        --n;
    }
    return n;
}

struct LineBuilder {
    float wrapWidth;
    const std::function<float(std::string_view)>& measure;
    std::vector<std::string>& lines;
    std::string current;
    bool hasWord = false;

    void flush()
    {
        lines.push_back(current);
        current.clear();
        hasWord = false;
    }

    // Puts the pieces of a word too wide for a line on lines of their own; the last
    // piece stays open for the words after it.
    void addOverlongWord(std::string_view word)
    {
        std::string piece;
        for (std::size_t i = 0; i < word.size();) {
            const std::size_t n = charLength(word, i);
            const std::string next = piece + std::string(word.substr(i, n));
            if (!piece.empty() && measure(next) > wrapWidth) {
                lines.push_back(piece);
                piece = std::string(word.substr(i, n));
            } else {
                piece = next;
            }
            i += n;
        }
        current = piece;
        hasWord = true;
    }

    void addWord(std::string_view word)
    {
        const std::string candidate = hasWord ? current + " " + std::string(word) : std::string(word);
        if (measure(candidate) <= wrapWidth) {
            current = candidate;
            hasWord = true;
            return;
        }
        if (hasWord) {
            flush();
        }
        if (measure(word) <= wrapWidth) {
            current = std::string(word);
            hasWord = true;
        } else {
            addOverlongWord(word);
        }
    }
};

void wrapParagraph(std::string_view paragraph, float wrapWidth,
                   const std::function<float(std::string_view)>& measure, std::vector<std::string>& lines)
{
    if (wrapWidth <= 0.0f) {
        lines.emplace_back(paragraph);
        return;
    }
    LineBuilder builder{wrapWidth, measure, lines};
    std::size_t start = 0;
    while (true) {
        const std::size_t space = paragraph.find(' ', start);
        const std::string_view word = paragraph.substr(start, space == std::string_view::npos ? space : space - start);
        builder.addWord(word);
        if (space == std::string_view::npos) {
            break;
        }
        start = space + 1;
    }
    builder.flush();
}

} // namespace

std::vector<std::string> wrapText(std::string_view text, float wrapWidth,
                                  const std::function<float(std::string_view)>& measure)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t newline = text.find('\n', start);
        const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
        wrapParagraph(text.substr(start, end - start), wrapWidth, measure, lines);
        if (newline == std::string_view::npos) {
            break;
        }
        start = newline + 1;
    }
    return lines;
}

} // namespace olv
