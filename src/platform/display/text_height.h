#pragma once

#include "platform/display/text_engine.h"

#include <string_view>

namespace olv {

// The height a Text of `text` in `style` with the wrap width `wrapWidth` (and no line
// limit) takes, found cheaply for a text that fits on one line: it is measured once
// as a whole instead of being broken word by word. A long list can so place its rows
// without laying out every one of them.
float wrappedTextHeight(const TextEngine& engine, const TextStyle& style, std::string_view text, float wrapWidth);

} // namespace olv
