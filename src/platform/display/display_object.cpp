/*
 * Converts points between an object's own coordinates and the stage, and derives stage boxes and
 * visibility from the same parent links. One helper maps a point a single level up and another
 * undoes that step; the stage conversions chain them along the ancestors. Nothing is cached, so a
 * result holds only until an object on that chain is moved, scaled, rotated or given another
 * parent.
 */
#include "platform/display/display_object.h"

#include "platform/display/group.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace olv {

namespace {

bool isGroup(const DisplayObject& object) { return dynamic_cast<const Group*>(&object) != nullptr; }

// The point of the object's own content that sits at (x, y) in its parent.
Point anchorPoint(const DisplayObject& object)
{
    if (isGroup(object)) {
        return {0.0f, 0.0f}; // a group's origin is its position; its anchor is not used
    }
    return {object.anchorX * object.width(), object.anchorY * object.height()};
}

Point toParent(const DisplayObject& object, Point local)
{
    const Point anchor = anchorPoint(object);
    // The order is anchor, scale, rotation, position, and fromParent must undo it in exact
    // reverse. With width 100, anchorX 0.5, xScale 2 and x 10, local 0 becomes (0 - 50) * 2 + 10 =
    // -90.
    const float lx = (local.x - anchor.x) * object.xScale;
    const float ly = (local.y - anchor.y) * object.yScale;
    if (object.rotation == 0.0f) {
        return {object.x + lx, object.y + ly};
    }
    const double r = object.rotation * std::numbers::pi / 180.0;
    const auto c = static_cast<float>(std::cos(r));
    const auto s = static_cast<float>(std::sin(r));
    // With y growing downwards a positive angle turns clockwise: at 90 degrees an offset of (10,
    // 0) becomes (0, 10).
    return {object.x + lx * c - ly * s, object.y + lx * s + ly * c};
}

Point fromParent(const DisplayObject& object, Point p)
{
    float dx = p.x - object.x;
    float dy = p.y - object.y;
    if (object.rotation != 0.0f) {
        const double r = -object.rotation * std::numbers::pi / 180.0;
        const auto c = static_cast<float>(std::cos(r));
        const auto s = static_cast<float>(std::sin(r));
        const float rx = dx * c - dy * s;
        const float ry = dx * s + dy * c;
        dx = rx;
        dy = ry;
    }
    const Point anchor = anchorPoint(object);
    // A zero scale flattens the axis and has no inverse, so every point maps to the anchor instead
    // of dividing by zero.
    const float lx = object.xScale != 0.0f ? dx / object.xScale : 0.0f;
    const float ly = object.yScale != 0.0f ? dy / object.yScale : 0.0f;
    return {lx + anchor.x, ly + anchor.y};
}

} // namespace

void DisplayObject::removeSelf()
{
    if (parent_ != nullptr) {
        // The parent may hold the last shared pointer, so this object can be gone when the call
        // returns; touch no member after it.
        parent_->remove(this);
    }
}

float& DisplayObject::property(Property p)
{
    switch (p) {
    case Property::x: return x;
    case Property::y: return y;
    case Property::alpha: return alpha;
    case Property::xScale: return xScale;
    case Property::yScale: return yScale;
    case Property::rotation: return rotation;
    }
    // Reached only for a value outside the enum; the reference must still refer to something.
    return x;
}

// The cast is harmless because the other overload only selects a field, and the value is returned
// as a copy.
float DisplayObject::property(Property p) const { return const_cast<DisplayObject*>(this)->property(p); }

Point DisplayObject::localToStage(Point local) const
{
    Point p = local;
    for (const DisplayObject* o = this; o != nullptr; o = o->parent_) {
        p = toParent(*o, p);
    }
    return p;
}

Point DisplayObject::stageToLocal(Point stage) const
{
    // Undo the ancestors from the root down, then this object.
    std::vector<const DisplayObject*> chain;
    for (const DisplayObject* o = this; o != nullptr; o = o->parent_) {
        chain.push_back(o);
    }
    Point p = stage;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        p = fromParent(**it, p);
    }
    return p;
}

Bounds DisplayObject::stageBounds() const
{
    const auto* group = dynamic_cast<const Group*>(this);
    // An unclipped group is measured by the union of its children's stage boxes. A clipped one
    // takes the corner path below, where width() and height() give its clip box.
    if (group != nullptr && !group->clip) {
        Bounds all{};
        // The first child's box has to replace the default one, or the union would always stretch
        // to the stage's (0, 0).
        bool any = false;
        for (const auto& child : group->children()) {
            const Bounds b = child->stageBounds();
            if (!any) {
                all = b;
                any = true;
            } else {
                all = {std::min(all.xMin, b.xMin), std::min(all.yMin, b.yMin), std::max(all.xMax, b.xMax),
                       std::max(all.yMax, b.yMax)};
            }
        }
        if (!any) {
            // An empty group yields a zero-size box at its own stage position, and that point
            // still widens the box of a parent group.
            const Point origin = localToStage({0.0f, 0.0f});
            return {origin.x, origin.y, origin.x, origin.y};
        }
        return all;
    }
    const float w = width();
    const float h = height();
    // All four corners are needed because rotation can make any of them the outermost: a 100 by 20
    // object turned 90 degrees gets a box about 20 wide and 100 high.
    const Point corners[] = {localToStage({0, 0}), localToStage({w, 0}), localToStage({0, h}), localToStage({w, h})};
    Bounds b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Point& c : corners) {
        b.xMin = std::min(b.xMin, c.x);
        b.yMin = std::min(b.yMin, c.y);
        b.xMax = std::max(b.xMax, c.x);
        b.yMax = std::max(b.yMax, c.y);
    }
    return b;
}

bool DisplayObject::isShownOnStage() const
{
    const DisplayObject* o = this;
    for (; o != nullptr; o = o->parent_) {
        if (!o->isVisible) {
            return false;
        }
        // The topmost ancestor must be a marked stage root, so a detached tree counts as not shown
        // even when all its objects are visible.
        if (o->parent_ == nullptr) {
            const auto* root = dynamic_cast<const Group*>(o);
            return root != nullptr && root->isStageRoot;
        }
    }
    return false;
}

} // namespace olv
