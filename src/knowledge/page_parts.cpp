/*
 * Makes the plain texts and one-colour rectangles that pages are put together from; every call
 * returns a new shared object with its colour already set.
 */
#include "knowledge/page_parts.h"

namespace olv {

TextPtr pageText(const std::shared_ptr<const TextEngine>& engine, std::string text, const std::string& font,
                 float size, Color color, float wrapWidth)
{
    auto made = std::make_shared<Text>(engine, std::move(text), TextStyle{font, size}, wrapWidth);
    made->color = color;
    return made;
}

RectPtr pageRect(float width, float height, Color fill)
{
    auto rect = std::make_shared<Rect>(width, height);
    rect->fill = fill;
    return rect;
}

} // namespace olv
