#include "platform/display/text.h"

namespace olv {

Text::Text(std::shared_ptr<const TextEngine> engine, std::string text, TextStyle style, float wrapWidth,
           TextAlign align)
    : engine_(std::move(engine)), text_(std::move(text)), style_(std::move(style)), wrapWidth_(wrapWidth),
      align_(align)
{
}

void Text::setText(std::string text)
{
    if (text != text_) {
        text_ = std::move(text);
        layout_.reset();
    }
}

void Text::setWrapWidth(float w)
{
    wrapWidth_ = w;
    layout_.reset();
}

const TextLayout& Text::layout() const
{
    if (!layout_) {
        layout_ = engine_ ? engine_->layout(style_, text_, wrapWidth_) : TextLayout{};
    }
    return *layout_;
}

} // namespace olv
