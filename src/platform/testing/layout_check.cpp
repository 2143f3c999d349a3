/*
 * Finds layout faults on a stage: texts that overlap each other, texts that lie partly on an
 * image, and texts that leave the screen or a clipping box. Collector walks both layers in drawing
 * order and keeps the visible texts, images and opaque rectangles with one running number. Once
 * the walk is done, hideCovered() cuts away what later rectangles hide, and layoutFaults()
 * compares what is left, passing over pairs that isIntendedOverlap() allows. Boxes are compared in
 * stage coordinates, and differences up to `slack` are let pass.
 */
#include "platform/testing/layout_check.h"

#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/testing/intended_overlaps.h"
#include "platform/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace olv {

namespace {

// Overlaps thinner than this are the smoothing of neighbouring edges, not a fault.
constexpr float slack = 0.5f;

// Boxes that lie apart give a negative width or height and fail the same test as thin overlaps:
// with one box ending at x 10 and the other starting at 9.6, the shared 0.4 counts as none.
std::optional<Bounds> intersect(const Bounds& a, const Bounds& b)
{
    const Bounds cut{std::max(a.xMin, b.xMin), std::max(a.yMin, b.yMin), std::min(a.xMax, b.xMax),
                     std::min(a.yMax, b.yMax)};
    if (cut.xMax - cut.xMin <= slack || cut.yMax - cut.yMin <= slack) {
        return std::nullopt;
    }
    return cut;
}

bool holds(const Bounds& outer, const Bounds& inner)
{
    return inner.xMin >= outer.xMin - slack && inner.xMax <= outer.xMax + slack && inner.yMin >= outer.yMin - slack &&
           inner.yMax <= outer.yMax + slack;
}

Bounds unite(const Bounds& a, const Bounds& b)
{
    return {std::min(a.xMin, b.xMin), std::min(a.yMin, b.yMin), std::max(a.xMax, b.xMax), std::max(a.yMax, b.yMax)};
}

// The windows an object shows through: everything that clips it, and the clips
// that do not scroll (whose upper and lower edges cut a text for good).
struct Windows {
    // Cuts the boxes that are compared for overlaps.
    Bounds shown;
    // Measured against a text's uncut box, to see whether it leaves its place.
    Bounds fixed;
};

struct ShownText {
    const Text* text;
    std::vector<Bounds> lines; // drawn, on the stage, cut to what shows
    Bounds drawn;              // all lines, uncut
    Windows windows;
    std::size_t order;         // in drawing order, among all shown objects
};

struct ShownImage {
    const Image* image;
    Bounds bounds;             // cut to what shows
    std::vector<Bounds> parts; // what no opaque rectangle drawn above hides
    std::size_t order;
};

// An opaque rectangle: whatever was drawn before it where it lies is hidden.
struct Cover {
    Bounds bounds;
    std::size_t order;
};

bool isOpaque(const Rect& rect, float alpha)
{
    // At any other angle the upright stage bounds are larger than the rectangle and would hide too
    // much.
    const bool upright = std::fmod(std::abs(rect.rotation), 90.0f) == 0.0f;
    const float colourAlpha =
        rect.gradient ? std::min(rect.gradient->top.a, rect.gradient->bottom.a) : rect.fill.a;
    return upright && alpha >= 0.99f && colourAlpha >= 0.99f;
}

// The parts of `box` outside `hole`: up to four boxes.
void subtract(const Bounds& box, const Bounds& hole, std::vector<Bounds>& out)
{
    const auto cut = intersect(box, hole);
    if (!cut) {
        out.push_back(box);
        return;
    }
    // A box (0 0 to 10 10) with a hole (4 4 to 6 6) leaves (0 0 to 10 4), (0 6 to 10 10), (0 4 to
    // 4 6) and (6 4 to 10 6). The side pieces are only as high as the hole, so no two pieces
    // overlap.
    const Bounds pieces[] = {
        {box.xMin, box.yMin, box.xMax, cut->yMin}, // above
        {box.xMin, cut->yMax, box.xMax, box.yMax}, // below
        {box.xMin, cut->yMin, cut->xMin, cut->yMax}, // left
        {cut->xMax, cut->yMin, box.xMax, cut->yMax}, // right
    };
    for (const Bounds& piece : pieces) {
        // Pieces without area, where the hole reaches the box's edge, and thin strips are dropped,
        // so a box covered but for a strip counts as hidden.
        if (piece.xMax - piece.xMin > slack && piece.yMax - piece.yMin > slack) {
            out.push_back(piece);
        }
    }
}

// What of the boxes of an object drawn at `order` the covers drawn later leave.
std::vector<Bounds> uncovered(std::vector<Bounds> boxes, std::size_t order, const std::vector<Cover>& covers)
{
    for (const Cover& cover : covers) {
        if (cover.order <= order) {
            continue;
        }
        std::vector<Bounds> left;
        for (const Bounds& box : boxes) {
            subtract(box, cover.bounds, left);
        }
        boxes = std::move(left);
    }
    return boxes;
}

// The box of each drawn line on the stage, aligned in the text's block.
std::vector<Bounds> drawnLines(const Text& text)
{
    const TextLayout& layout = text.layout();
    std::vector<Bounds> boxes;
    for (std::size_t i = 0; i < layout.lines.size() && i < layout.lineWidths.size(); ++i) {
        const float w = layout.lineWidths[i];
        // An empty line gives no box, but `i` still counts it, so the lines below keep their
        // height.
        if (w <= 0.0f) {
            continue;
        }
        // In a block 100 wide a line of 60 leaves 40 free, so it starts at 0, 20 or 40 for left,
        // centre or right.
        const float free = layout.width - w;
        const float x = text.align() == TextAlign::left ? 0.0f : text.align() == TextAlign::center ? free / 2 : free;
        const float y = layout.lineHeight * static_cast<float>(i);
        const Point a = text.localToStage({x, y});
        const Point b = text.localToStage({x + w, y + layout.lineHeight});
        // Turning or mirroring can swap the two corners, so they are sorted for each axis.
        boxes.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
    }
    return boxes;
}

// Walks the groups depth first, children in list order, and numbers texts, images and covers from
// one counter, so a higher number means drawn later. Gaps in the numbers do no harm, since they
// are only compared.
struct Collector {
    std::vector<ShownText> texts;
    std::vector<ShownImage> images;
    std::vector<Cover> covers;
    std::size_t order = 0;

    void visit(const Group& group, float parentAlpha, const Windows& windows)
    {
        for (const DisplayObjectPtr& child : group.children()) {
            // A group's transparency passes down to all it holds; at zero the whole branch is
            // skipped.
            const float alpha = parentAlpha * child->alpha;
            if (!child->isVisible || alpha <= 0.0f) {
                continue;
            }
            if (const auto* sub = dynamic_cast<const Group*>(child.get())) {
                visitGroup(*sub, alpha, windows);
            } else if (const auto* text = dynamic_cast<const Text*>(child.get())) {
                addText(*text, windows);
            } else if (const auto* image = dynamic_cast<const Image*>(child.get())) {
                if (const auto shown = intersect(image->stageBounds(), windows.shown)) {
                    images.push_back({image, *shown, {*shown}, order++});
                }
            } else if (const auto* rect = dynamic_cast<const Rect*>(child.get())) {
                const auto shown = intersect(rect->stageBounds(), windows.shown);
                // Rectangles count only as covers; one that is not opaque hides nothing and is
                // left out.
                if (shown && isOpaque(*rect, alpha)) {
                    covers.push_back({*shown, order++});
                }
            }
        }
    }

    void visitGroup(const Group& group, float alpha, const Windows& windows)
    {
        if (!group.clip) {
            visit(group, alpha, windows);
            return;
        }
        const Bounds box = group.stageBounds();
        const auto shown = intersect(box, windows.shown);
        if (!shown) {
            return;
        }
        Windows inner{*shown, windows.fixed};
        if (dynamic_cast<const ScrollView*>(&group) != nullptr) {
            // Sideways a scroll view holds its content; up and down the content moves,
            // so a text cut by its edges, or the screen's, is one scrolled away.
            inner.fixed.xMin = std::max(inner.fixed.xMin, box.xMin);
            inner.fixed.xMax = std::min(inner.fixed.xMax, box.xMax);
            // No text can pass an infinite edge, so height is not checked here. A plain clip
            // further in makes the edges finite again through the max and min below.
            inner.fixed.yMin = -std::numeric_limits<float>::infinity();
            inner.fixed.yMax = std::numeric_limits<float>::infinity();
        } else {
            inner.fixed = {std::max(inner.fixed.xMin, box.xMin), std::max(inner.fixed.yMin, box.yMin),
                           std::min(inner.fixed.xMax, box.xMax), std::min(inner.fixed.yMax, box.yMax)};
        }
        visit(group, alpha, inner);
    }

    void addText(const Text& text, const Windows& windows)
    {
        const std::vector<Bounds> lines = drawnLines(text);
        if (lines.empty()) {
            return;
        }
        ShownText shown{&text, {}, lines.front(), windows, order++};
        for (const Bounds& line : lines) {
            // Gathered from the uncut lines, so that checkBoxes() can still see what the windows
            // cut off.
            shown.drawn = unite(shown.drawn, line);
            if (const auto cut = intersect(line, windows.shown)) {
                shown.lines.push_back(*cut);
            }
        }
        // A text with no line showing is left out of every check, so one parked wholly off the
        // screen is no fault.
        if (!shown.lines.empty()) {
            texts.push_back(std::move(shown));
        }
    }

    // Takes away what opaque rectangles drawn later hide; a text hidden whole is dropped.
    void hideCovered()
    {
        // Must run after both layers are walked, because a rectangle in the second can hide a text
        // of the first.
        for (ShownText& t : texts) {
            t.lines = uncovered(std::move(t.lines), t.order, covers);
        }
        std::erase_if(texts, [](const ShownText& t) { return t.lines.empty(); });
        for (ShownImage& i : images) {
            i.parts = uncovered(std::move(i.parts), i.order, covers);
        }
        std::erase_if(images, [](const ShownImage& i) { return i.parts.empty(); });
    }
};

std::string quoted(const Text& text)
{
    std::string out = "text \"";
    for (char c : text.text()) {
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return out + "\"";
}

std::string boxText(const Bounds& b)
{
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.1f %.1f to %.1f %.1f)", b.xMin, b.yMin, b.xMax, b.yMax);
    return buffer;
}

std::optional<Bounds> firstOverlap(const std::vector<Bounds>& a, const std::vector<Bounds>& b)
{
    for (const Bounds& x : a) {
        for (const Bounds& y : b) {
            if (const auto cut = intersect(x, y)) {
                return cut;
            }
        }
    }
    return std::nullopt;
}

bool outside(const Bounds& drawn, const Bounds& box)
{
    return drawn.xMin < box.xMin - slack || drawn.xMax > box.xMax + slack || drawn.yMin < box.yMin - slack ||
           drawn.yMax > box.yMax + slack;
}

void checkBoxes(const ShownText& t, const Bounds& screen, std::string_view scene, std::vector<std::string>& faults)
{
    if (!outside(t.drawn, t.windows.fixed)) {
        return;
    }
    // Cut at an edge of the screen, or at a clipping box's edge inside it.
    const Bounds& d = t.drawn;
    const Bounds& f = t.windows.fixed;
    // The crossed side decides the name: on a screen 320 wide, a text reaching 330 past a fixed
    // edge at 320 leaves "the screen", while one reaching 230 past an edge at 200 leaves "its
    // clip".
    const bool byScreen = (d.xMin < f.xMin - slack && f.xMin <= screen.xMin) ||
                          (d.xMax > f.xMax + slack && f.xMax >= screen.xMax) ||
                          (d.yMin < f.yMin - slack && f.yMin <= screen.yMin) ||
                          (d.yMax > f.yMax + slack && f.yMax >= screen.yMax);
    const std::string box = byScreen ? "the screen" : "its clip";
    if (!isIntendedOverlap(scene, t.text->text(), box)) {
        faults.push_back(std::string(scene) + ": " + quoted(*t.text) + " " + boxText(t.drawn) + " leaves " + box +
                         " " + boxText(t.windows.fixed));
    }
}

} // namespace

std::vector<std::string> layoutFaults(const Stage& stage, std::string_view sceneName)
{
    Collector collector;
    const Bounds screen{0.0f, 0.0f, stage.area().width, stage.area().height};
    // The native layer comes second, so its numbers are higher and its rectangles can cover the
    // root's objects, not the other way round.
    for (const Group* layer : {&stage.root(), &stage.nativeLayer()}) {
        if (layer->isVisible && layer->alpha > 0.0f) {
            collector.visit(*layer, layer->alpha, Windows{screen, screen});
        }
    }
    collector.hideCovered();
    std::vector<std::string> faults;
    const std::vector<ShownText>& texts = collector.texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const ShownText& t = texts[i];
        checkBoxes(t, screen, sceneName, faults);
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const ShownText& u = texts[j];
            const auto cut = firstOverlap(t.lines, u.lines);
            if (cut && !isIntendedOverlap(sceneName, t.text->text(), u.text->text())) {
                faults.push_back(std::string(sceneName) + ": " + quoted(*t.text) + " overlaps " + quoted(*u.text) +
                                 " at " + boxText(*cut));
            }
        }
        for (const ShownImage& image : collector.images) {
            const auto cut = firstOverlap(t.lines, image.parts);
            // A text whose showing lines all lie within the image has it as a background. Against
            // an image (0 0 to 100 100), a line (10 10 to 90 30) is fine, while (60 10 to 130 30)
            // overlaps at (60 10 to 100 30) and is a fault unless intended. The image's whole
            // showing box is used, not its parts, so a cover elsewhere on it changes nothing.
            const bool background = std::all_of(t.lines.begin(), t.lines.end(),
                                                [&](const Bounds& line) { return holds(image.bounds, line); });
            if (cut && !background && !isIntendedOverlap(sceneName, t.text->text(), image.image->file())) {
                faults.push_back(std::string(sceneName) + ": " + quoted(*t.text) + " partly covers image " +
                                 image.image->file() + " at " + boxText(*cut));
            }
        }
    }
    return faults;
}

} // namespace olv
