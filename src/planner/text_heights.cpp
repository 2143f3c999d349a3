/*
 * Measures a text's wrapped height on first request and answers repeats from known_. Style and
 * width are fixed at construction, so the text alone is a sufficient key.
 */
#include "planner/text_heights.h"

#include "platform/display/text_height.h"

namespace olv {

TextHeights::TextHeights(std::shared_ptr<const TextEngine> engine, TextStyle style, float wrapWidth)
    : engine_(std::move(engine)), style_(std::move(style)), wrapWidth_(wrapWidth)
{
}

float TextHeights::of(const std::string& text)
{
    if (!engine_) {
        return 0;
    }
    if (const auto it = known_.find(text); it != known_.end()) {
        return it->second;
    }
    const float height = wrappedTextHeight(*engine_, style_, text, wrapWidth_);
    known_.emplace(text, height);
    return height;
}

} // namespace olv
