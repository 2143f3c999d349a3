#pragma once

#include "platform/display/text_engine.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace olv {

// The heights of one kind of list text (one style, one wrap width), each distinct
// text measured once: a long list places its rows before it draws any of them.
class TextHeights {
public:
    TextHeights(std::shared_ptr<const TextEngine> engine, TextStyle style, float wrapWidth);

    // The height a Text of `text` in this style and width takes; 0 without an engine.
    float of(const std::string& text);

private:
    std::shared_ptr<const TextEngine> engine_;
    TextStyle style_;
    float wrapWidth_;
    std::unordered_map<std::string, float> known_;
};

} // namespace olv
