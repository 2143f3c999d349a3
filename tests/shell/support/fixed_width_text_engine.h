/*
 * Gives tests text measurements that follow from the character count alone, so expected widths can
 * be worked out by hand: "Alt" at size 14 is 3 × 14 × 0.5 = 21 wide.
 */
#pragma once

#include "platform/display/text_engine.h"

#include <algorithm>
#include <string>

namespace olv::testing {

// Lays text out on one line per '\n', every character (not byte) half the font size wide.
class FixedWidthTextEngine final : public TextEngine {
public:
    TextLayout layout(const TextStyle& style, std::string_view text, float wrapWidth) const override
    {
        TextLayout out;
        out.lineHeight = style.size * 1.2f;
        std::string line;
        const auto finish = [&] {
            float chars = 0;
            for (unsigned char c : line) {
                // UTF-8 continuation bytes have the form 10xxxxxx and add nothing, so "ü", two
                // bytes, counts as one character.
                chars += (c & 0xC0) != 0x80 ? 1.0f : 0.0f;
            }
            out.lines.push_back(line);
            out.lineWidths.push_back(chars * style.size * 0.5f);
            line.clear();
        };
        for (char c : text) {
            if (c == '\n') {
                finish();
            } else {
                line += c;
            }
        }
        // The last line has no '\n' to close it; empty text therefore still yields one line of
        // width 0.
        finish();
        for (float w : out.lineWidths) {
            out.width = std::max(out.width, w);
        }
        if (wrapWidth > 0) {
            out.width = wrapWidth;
        }
        out.height = static_cast<float>(out.lines.size()) * out.lineHeight;
        return out;
    }
};

} // namespace olv::testing
