/*
 * Keeps a group's ordered child list and the children's parent pointers in step, and measures the
 * group from its children. A child gets its parent pointer only on insertion, and each way out of
 * the list clears it, so an object sits in one group at a time. Sizes are worked out anew on each
 * call, descending into nested groups.
 */
#include "platform/display/group.h"

#include <algorithm>

namespace olv {

Group::~Group()
{
    for (const auto& c : children_) {
        c->parent_ = nullptr;
    }
}

void Group::insertAt(std::size_t index, DisplayObjectPtr child)
{
    if (!child || child.get() == this) {
        return;
    }
    if (child->parent_ != nullptr) {
        Group* former = child->parent_;
        // The old place must be read before the removal, since indexOf no longer finds the child
        // afterwards. Moving A to index 2 in A, B, C lowers the index to 1 and gives B, A, C.
        const std::size_t at = former->indexOf(child.get());
        former->remove(child.get());
        if (former == this && at < index) {
            --index; // the child's own old place no longer counts
        }
    }
    index = std::min(index, children_.size());
    child->parent_ = this;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

void Group::remove(const DisplayObject* child)
{
    const auto it = std::find_if(children_.begin(), children_.end(),
                                 [child](const DisplayObjectPtr& c) { return c.get() == child; });
    if (it == children_.end()) {
        return;
    }
    DisplayObjectPtr keep = *it; // destroyed after the vector is consistent again
    keep->parent_ = nullptr;
    children_.erase(it);
}

void Group::removeAll()
{
    std::vector<DisplayObjectPtr> old;
    // The swap empties the group first, so children destroyed when the local vector ends never see
    // a half-cleared list.
    old.swap(children_);
    for (const auto& c : old) {
        c->parent_ = nullptr;
    }
}

std::size_t Group::indexOf(const DisplayObject* child) const
{
    const auto it = std::find_if(children_.begin(), children_.end(),
                                 [child](const DisplayObjectPtr& c) { return c.get() == child; });
    return static_cast<std::size_t>(it - children_.begin());
}

namespace {

// Extent of the children in the group's own coordinates (scale and rotation of the
// children are approximated by their scaled boxes).
Bounds childExtent(const Group& group)
{
    Bounds b{};
    bool any = false;
    // Invisible children count towards the extent too.
    for (const auto& c : group.children()) {
        const bool childIsGroup = dynamic_cast<const Group*>(c.get()) != nullptr;
        const float w = c->width() * c->xScale;
        const float h = c->height() * c->yScale;
        // The anchor offset uses the scaled width: a 40-wide child at x 100 with anchorX 0.5 and
        // xScale 2 spans 60 to 140.
        const float left = c->x - (childIsGroup ? 0.0f : c->anchorX * w);
        const float top = c->y - (childIsGroup ? 0.0f : c->anchorY * h);
        const Bounds cb{left, top, left + w, top + h};
        if (!any) {
            b = cb;
            any = true;
        } else {
            b = {std::min(b.xMin, cb.xMin), std::min(b.yMin, cb.yMin), std::max(b.xMax, cb.xMax),
                 std::max(b.yMax, cb.yMax)};
        }
    }
    return b;
}

} // namespace

float Group::width() const
{
    if (clip) {
        return clip->width;
    }
    const Bounds b = childExtent(*this);
    // This is the span between the outer edges, not the reach from the origin: children covering
    // 20 to 60 give 40, and no children give 0.
    return b.xMax - b.xMin;
}

float Group::height() const
{
    if (clip) {
        return clip->height;
    }
    const Bounds b = childExtent(*this);
    return b.yMax - b.yMin;
}

} // namespace olv
