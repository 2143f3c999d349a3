#include "platform/testing/screen_query.h"

#include <cstdio>

namespace olv {

namespace {

bool overlaps(const Bounds& b, const ContentArea& area)
{
    return b.xMax > 0.0f && b.yMax > 0.0f && b.xMin < area.width && b.yMin < area.height;
}

void collect(const Group& group, float parentAlpha, const ContentArea& area, std::vector<VisibleText>& out)
{
    for (const DisplayObjectPtr& child : group.children()) {
        const float alpha = parentAlpha * child->alpha;
        if (!child->isVisible || alpha <= 0.0f) {
            continue;
        }
        if (const auto* sub = dynamic_cast<const Group*>(child.get())) {
            collect(*sub, alpha, area, out);
        } else if (auto text = std::dynamic_pointer_cast<Text>(child)) {
            const Bounds b = text->stageBounds();
            if (overlaps(b, area)) {
                out.push_back({std::move(text), b, alpha});
            }
        }
    }
}

std::string escapeLineBreaks(const std::string& s)
{
    std::string out;
    for (char c : s) {
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return out;
}

} // namespace

std::vector<VisibleText> visibleTexts(const Stage& stage)
{
    std::vector<VisibleText> texts;
    const Group& root = stage.root();
    if (root.isVisible && root.alpha > 0.0f) {
        collect(root, root.alpha, stage.area(), texts);
    }
    return texts;
}

std::optional<VisibleText> topmostVisibleText(const Stage& stage, std::string_view text)
{
    const std::vector<VisibleText> texts = visibleTexts(stage);
    for (auto it = texts.rbegin(); it != texts.rend(); ++it) {
        if (it->text->text() == text) {
            return *it;
        }
    }
    return std::nullopt;
}

std::string describeVisibleTexts(const Stage& stage)
{
    std::string out;
    for (const VisibleText& t : visibleTexts(stage)) {
        char position[64];
        std::snprintf(position, sizeof position, "%.1f %.1f ", t.bounds.xMin, t.bounds.yMin);
        out += position + escapeLineBreaks(t.text->text()) + "\n";
    }
    return out;
}

} // namespace olv
