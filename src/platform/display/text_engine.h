#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace olv {

enum class TextAlign { left, center, right };

struct TextStyle {
    std::string font; // a registered font name, such as "KelvoSansOffice"
    float size = 14.0f;
};

// A laid-out text, in content units.
struct TextLayout {
    std::vector<std::string> lines;
    std::vector<float> lineWidths;
    float width = 0.0f;  // the widest line, or the wrap width when one was given
    float height = 0.0f; // lines × line height
    float lineHeight = 0.0f;
};

// Sets `layout`'s lines and derives their widths, the width and the height from them
// (its lineHeight must be set).
void setLaidLines(TextLayout& layout, std::vector<std::string> lines, float wrapWidth,
                  const std::function<float(std::string_view)>& measure);

// Measures and breaks text. The font backend implements it; the display tree only asks.
class TextEngine {
public:
    virtual ~TextEngine() = default;
    // wrapWidth 0: one line per '\n'; otherwise words wrap at that width.
    virtual TextLayout layout(const TextStyle& style, std::string_view text, float wrapWidth) const = 0;
};

} // namespace olv
