#include "platform/display/text_height.h"

namespace olv {

float wrappedTextHeight(const TextEngine& engine, const TextStyle& style, std::string_view text, float wrapWidth)
{
    // Without a wrap width only line ends break; one line that fits the width is
    // what the word-by-word breaking would give as well.
    const TextLayout whole = engine.layout(style, text, 0.0f);
    if (wrapWidth <= 0.0f || (whole.lines.size() == 1 && whole.width <= wrapWidth)) {
        return whole.height;
    }
    return engine.layout(style, text, wrapWidth).height;
}

} // namespace olv
