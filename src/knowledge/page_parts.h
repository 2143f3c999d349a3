#pragma once

#include "platform/display/color.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/display/text_engine.h"

#include <memory>
#include <string>

namespace olv {

// A text in one font, size and colour, wrapping within `wrapWidth` (0: one line per
// paragraph).
TextPtr pageText(const std::shared_ptr<const TextEngine>& engine, std::string text, const std::string& font,
                 float size, Color color, float wrapWidth = 0.0f);

// A rectangle in one colour, without outline.
RectPtr pageRect(float width, float height, Color fill);

} // namespace olv
