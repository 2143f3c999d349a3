/*
 * Walks the display tree of a stage and reports the texts and images that show, as lists or as
 * printable lines. One recursive walk does the filtering: it carries the accumulated alpha and the
 * visible window down through the groups and hands each leaf that still shows to a callback. The
 * list functions keep the leaves of their own type, and the describing and searching functions
 * work on those lists. Results keep the order of the walk, root before native layer, and the
 * search for the topmost text relies on it.
 */
#include "platform/testing/screen_query.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace olv {

namespace {

// The part of `b` inside `window`, if any.
std::optional<Bounds> within(const Bounds& b, const Bounds& window)
{
    const Bounds cut{std::max(b.xMin, window.xMin), std::max(b.yMin, window.yMin), std::min(b.xMax, window.xMax),
                     std::min(b.yMax, window.yMax)};
    // Boxes that merely touch do not count: x from 10 to 20 in a window from 0 to 10 gives a cut
    // from 10 to 10, so nothing shows. A box without width or height drops out the same way.
    if (cut.xMax <= cut.xMin || cut.yMax <= cut.yMin) {
        return std::nullopt;
    }
    return cut;
}

using VisitShown = std::function<void(const DisplayObjectPtr& object, const Bounds& bounds, const Bounds& shown,
                                       float alpha)>;

// `window` is what can show: the content area, narrowed by every clipped group on the way.
void collect(const Group& group, float parentAlpha, const Bounds& window, const VisitShown& visit)
{
    for (const DisplayObjectPtr& child : group.children()) {
        const float alpha = parentAlpha * child->alpha;
        // Skipping a group here skips its whole subtree. Alpha multiplies on the way down: 0.5
        // inside 0.5 reaches the visitor as 0.25.
        if (!child->isVisible || alpha <= 0.0f) {
            continue;
        }
        if (const auto* sub = dynamic_cast<const Group*>(child.get())) {
            // A group that does not clip passes the window on unchanged, so its children may show
            // outside its own box.
            const std::optional<Bounds> inner = sub->clip ? within(sub->stageBounds(), window) : window;
            if (inner) {
                collect(*sub, alpha, *inner, visit);
            }
        } else {
            const Bounds b = child->stageBounds();
            if (const std::optional<Bounds> shown = within(b, window)) {
                visit(child, b, *shown, alpha);
            }
        }
    }
}

void collectShown(const Stage& stage, const VisitShown& visit)
{
    // The layers are tested here because collect looks only at the children of the group it is
    // given.
    for (const Group* layer : {&stage.root(), &stage.nativeLayer()}) {
        if (layer->isVisible && layer->alpha > 0.0f) {
            collect(*layer, layer->alpha, Bounds{0.0f, 0.0f, stage.area().width, stage.area().height}, visit);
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
    collectShown(stage, [&texts](const DisplayObjectPtr& object, const Bounds& b, const Bounds& shown, float alpha) {
        if (auto text = std::dynamic_pointer_cast<Text>(object)) {
            texts.push_back({.text = std::move(text), .bounds = b, .visible = shown, .alpha = alpha});
        }
    });
    return texts;
}

std::vector<VisibleImage> visibleImages(const Stage& stage)
{
    std::vector<VisibleImage> images;
    collectShown(stage, [&images](const DisplayObjectPtr& object, const Bounds& b, const Bounds&, float) {
        if (auto image = std::dynamic_pointer_cast<Image>(object)) {
            images.push_back({.image = std::move(image), .bounds = b});
        }
    });
    return images;
}

std::string describeVisibleImages(const Stage& stage)
{
    std::string out;
    for (const VisibleImage& i : visibleImages(stage)) {
        char box[96];
        std::snprintf(box, sizeof box, "%.1f %.1f %.1f %.1f ", i.bounds.xMin, i.bounds.yMin,
                      i.bounds.xMax - i.bounds.xMin, i.bounds.yMax - i.bounds.yMin);
        out += box + i.image->file() + "\n";
    }
    return out;
}

std::optional<VisibleText> topmostVisibleText(const Stage& stage, std::string_view text)
{
    const std::vector<VisibleText> texts = visibleTexts(stage);
    // From the back, so that of several equal texts the one drawn last is found.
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
