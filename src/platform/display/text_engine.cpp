/*
 * Replaces a layout's lines and recomputes the measures that follow from them, keeping one width
 * per line at the same index.
 */
#include "platform/display/text_engine.h"

#include <algorithm>

namespace olv {

void setLaidLines(TextLayout& layout, std::vector<std::string> lines, float wrapWidth,
                  const std::function<float(std::string_view)>& measure)
{
    layout.lines = std::move(lines);
    layout.lineWidths.clear();
    float widest = 0.0f;
    for (const std::string& line : layout.lines) {
        layout.lineWidths.push_back(measure(line));
        widest = std::max(widest, layout.lineWidths.back());
    }
    // A wrap width of 200 is reported as 200 even when the widest line takes 150.
    layout.width = wrapWidth > 0.0f ? wrapWidth : widest;
    layout.height = layout.lineHeight * static_cast<float>(layout.lines.size());
}

} // namespace olv
