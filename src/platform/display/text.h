#pragma once

#include "platform/display/color.h"
#include "platform/display/display_object.h"
#include "platform/display/text_engine.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace olv {

// A text with a font, a size, a colour, an optional wrap width and an optional
// limit to the lines it shows.
class Text : public DisplayObject {
public:
    Text(std::shared_ptr<const TextEngine> engine, std::string text, TextStyle style, float wrapWidth = 0.0f,
         TextAlign align = TextAlign::left);

    Color color = black;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    float wrapWidth() const { return wrapWidth_; }
    void setWrapWidth(float w);
    // At most this many lines (0: any number), and at most as many whole lines as
    // fit in this height (0: any height). A text cut short ends its last line in
    // "..." within the wrap width; so does a single line wider than the wrap width.
    std::size_t maxLines() const { return maxLines_; }
    void setMaxLines(std::size_t n);
    float maxHeight() const { return maxHeight_; }
    void setMaxHeight(float h);
    TextAlign align() const { return align_; }

    const TextLayout& layout() const;
    float width() const override { return layout().width; }
    float height() const override { return layout().height; }

private:
    std::size_t lineLimit(float lineHeight) const;
    TextLayout fittedLayout() const;

    std::shared_ptr<const TextEngine> engine_;
    std::string text_;
    TextStyle style_;
    float wrapWidth_;
    std::size_t maxLines_ = 0;
    float maxHeight_ = 0.0f;
    TextAlign align_;
    mutable std::optional<TextLayout> layout_;
};

using TextPtr = std::shared_ptr<Text>;

} // namespace olv
