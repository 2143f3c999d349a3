/*
 * Lays a text out on demand and keeps the result until something it depends on changes. Setters
 * drop the cached layout, and the next query, including one for width or height, rebuilds it
 * through the engine and cuts it to the limits. A reference from layout() must therefore not be
 * kept across a setter call.
 */
#include "platform/display/text.h"

#include "platform/text/fit_lines.h"

#include <algorithm>
#include <cmath>

namespace olv {

Text::Text(std::shared_ptr<const TextEngine> engine, std::string text, TextStyle style, float wrapWidth,
           TextAlign align)
    : engine_(std::move(engine)), text_(std::move(text)), style_(std::move(style)), wrapWidth_(wrapWidth),
      align_(align)
{
}

void Text::setText(std::string text)
{
    // Setting the same text again keeps the cached layout.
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

void Text::setMaxLines(std::size_t n)
{
    maxLines_ = n;
    layout_.reset();
}

void Text::setMaxHeight(float h)
{
    maxHeight_ = h;
    layout_.reset();
}

// The number of lines the limits allow (0: any), at least one when a limit is set.
std::size_t Text::lineLimit(float lineHeight) const
{
    std::size_t limit = maxLines_;
    if (maxHeight_ > 0.0f && lineHeight > 0.0f) {
        // A hair of slack, so a height of exactly n lines holds n lines.
        const auto byHeight = static_cast<std::size_t>(std::max(1.0f, std::floor(maxHeight_ / lineHeight + 1e-3f)));
        // Zero means unlimited here, so a plain minimum would discard the height limit. Height 50
        // with line height 20 allows 2 lines, which also wins over a maximum of 3.
        limit = limit == 0 ? byHeight : std::min(limit, byHeight);
    }
    return limit;
}

TextLayout Text::fittedLayout() const
{
    TextLayout laid = engine_->layout(style_, text_, wrapWidth_);
    const std::size_t limit = lineLimit(laid.lineHeight);
    // With neither a line limit nor a wrap width there is nothing to shorten.
    if (limit == 0 && wrapWidth_ <= 0.0f) {
        return laid;
    }
    const auto measure = [this](std::string_view s) { return engine_->layout(style_, s, 0.0f).width; };
    std::vector<std::string> lines = fitLines(text_, laid.lines, limit, wrapWidth_, measure);
    if (lines == laid.lines) {
        return laid;
    }
    setLaidLines(laid, std::move(lines), wrapWidth_, measure);
    return laid;
}

const TextLayout& Text::layout() const
{
    if (!layout_) {
        // Without an engine an empty layout is cached, so the text measures zero.
        layout_ = engine_ ? fittedLayout() : TextLayout{};
    }
    return *layout_;
}

} // namespace olv
