/*
 * Finds the upright pixel box that drawing an object may touch by walking down the display tree.
 * drawnBounds and groupBounds call each other: a group unites its children's boxes, while any
 * other object's box is measured, transformed and widened. An empty result travels up as nullopt,
 * so hidden or clipped-away children add nothing.
 */
#include "platform/render/drawn_bounds.h"

#include "platform/display/group.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"

#include <algorithm>
#include <cmath>

namespace olv {

namespace {

constexpr float edgePixels = 1.0f; // room for a smoothed rim

std::optional<PixelBox> intersect(const std::optional<PixelBox>& a, const PixelBox& b)
{
    if (!a) {
        return std::nullopt;
    }
    const PixelBox c{std::max(a->x0, b.x0), std::max(a->y0, b.y0), std::min(a->x1, b.x1), std::min(a->y1, b.y1)};
    // Boxes that only touch count as disjoint: x ranges 0 to 10 and 10 to 20 give x0 = x1 = 10.
    if (c.x0 >= c.x1 || c.y0 >= c.y1) {
        return std::nullopt;
    }
    return c;
}

std::optional<PixelBox> groupBounds(const Group& group, const Affine& m, const TextExtent& textExtent)
{
    std::optional<PixelBox> united;
    for (const DisplayObjectPtr& child : group.children()) {
        if (!child->isVisible || child->alpha <= 0.0f) {
            continue;
        }
        if (const auto b = drawnBounds(*child, m.then(localTransform(*child)), textExtent)) {
            united = united ? united->unite(*b) : *b;
        }
    }
    if (group.clip) {
        // The clip box starts at the group's own origin; when m turns it, its upright surround is
        // used, which can be larger than the clip itself.
        return intersect(united, transformedBox(m, 0.0f, 0.0f, group.clip->width, group.clip->height));
    }
    return united;
}

} // namespace

PixelBox PixelBox::unite(const PixelBox& o) const
{
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

SDL_Rect PixelBox::outerPixels() const
{
    // Rounds outwards: x from 2.3 to 5.1 gives left 2 and width 6 - 2 = 4.
    const int left = static_cast<int>(std::floor(x0));
    const int top = static_cast<int>(std::floor(y0));
    return SDL_Rect{left, top, static_cast<int>(std::ceil(x1)) - left, static_cast<int>(std::ceil(y1)) - top};
}

PixelBox transformedBox(const Affine& m, float x0, float y0, float x1, float y1)
{
    const Point corners[] = {m.apply({x0, y0}), m.apply({x1, y0}), m.apply({x0, y1}), m.apply({x1, y1})};
    // Starts from a real corner, since a default box would always draw in the point (0, 0).
    PixelBox box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Point& c : corners) {
        box = box.unite({c.x, c.y, c.x, c.y});
    }
    return box;
}

std::optional<PixelBox> drawnBounds(const DisplayObject& object, const Affine& m, const TextExtent& textExtent)
{
    if (const auto* group = dynamic_cast<const Group*>(&object)) {
        return groupBounds(*group, m, textExtent);
    }
    float w = object.width();
    float h = object.height();
    float margin = 0.0f;
    if (const auto* text = dynamic_cast<const Text*>(&object)) {
        const Point size = textExtent(*text);
        w = size.x;
        h = size.y;
    } else if (const auto* rect = dynamic_cast<const Rect*>(&object)) {
        // Half the stroke lies outside the edge. The margin is in local units, so m scales it:
        // stroke 4 at scale 2 adds 4 pixels, before edgePixels.
        margin = std::max(0.0f, rect->strokeWidth / 2.0f);
    }
    const PixelBox box = transformedBox(m, -margin, -margin, w + margin, h + margin);
    return PixelBox{box.x0 - edgePixels, box.y0 - edgePixels, box.x1 + edgePixels, box.y1 + edgePixels};
}

} // namespace olv
