/*
 * Lays out text by plain arithmetic, so tests get the same sizes on any machine without fonts.
 * Characters gather in a word, place() moves the word into the line, and flush() closes the line.
 */
#pragma once

#include "platform/display/text_engine.h"

#include <string>
#include <string_view>

namespace olv::testing {

// Every byte half the font size wide, lines 1.2 sizes high; words wrap at the width.
class FakeTextEngine final : public TextEngine {
public:
    TextLayout layout(const TextStyle& style, std::string_view text, float wrapWidth) const override
    {
        TextLayout out;
        out.lineHeight = style.size * 1.2f;
        const float glyph = style.size * 0.5f;
        std::string line;
        auto flush = [&] {
            out.lines.push_back(line);
            out.lineWidths.push_back(static_cast<float>(line.size()) * glyph);
            line.clear();
        };
        std::string word;
        auto place = [&] {
            const std::string joined = line.empty() ? word : line + " " + word;
            // At size 10 a byte is 5 wide, so with a wrap width of 30 "ab cde" just fits and "ab
            // cdef" breaks. A word too wide for an empty line is kept whole and sticks out.
            if (wrapWidth > 0.0f && !line.empty() && static_cast<float>(joined.size()) * glyph > wrapWidth) {
                flush();
                line = word;
            } else {
                line = joined;
            }
            word.clear();
        };
        for (char c : text) {
            if (c == '\n') {
                place();
                flush();
            } else if (c == ' ') {
                place();
            } else {
                word += c;
            }
        }
        // Closes the last line; empty text still yields one empty line and thus one line of
        // height.
        place();
        flush();
        for (float w : out.lineWidths) {
            out.width = std::max(out.width, w);
        }
        if (wrapWidth > 0.0f) {
            // A wrapped text reports the width it was given, even if its lines are shorter.
            out.width = wrapWidth;
        }
        out.height = out.lineHeight * static_cast<float>(out.lines.size());
        return out;
    }
};

} // namespace olv::testing
