#pragma once

#include "platform/display/color.h"
#include "platform/display/display_object.h"
#include "platform/display/text_engine.h"

#include <memory>
#include <optional>
#include <string>

namespace olv {

// A text with a font, a size, a colour and an optional wrap width.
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
    TextAlign align() const { return align_; }

    const TextLayout& layout() const;
    float width() const override { return layout().width; }
    float height() const override { return layout().height; }

private:
    std::shared_ptr<const TextEngine> engine_;
    std::string text_;
    TextStyle style_;
    float wrapWidth_;
    TextAlign align_;
    mutable std::optional<TextLayout> layout_;
};

using TextPtr = std::shared_ptr<Text>;

} // namespace olv
