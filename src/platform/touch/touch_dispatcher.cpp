#include "platform/touch/touch_dispatcher.h"

#include "platform/display/group.h"

namespace olv {

namespace {

bool canTakeTouch(const DisplayObject& object) { return object.isVisible && object.isHitTestable; }

DisplayObjectPtr topmostUnder(const Group& group, Point p)
{
    const auto& children = group.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const DisplayObjectPtr& child = *it;
        if (!canTakeTouch(*child)) {
            continue;
        }
        if (const auto* sub = dynamic_cast<const Group*>(child.get())) {
            if (auto hit = topmostUnder(*sub, p)) {
                return hit;
            }
        }
        if (child->touchListener && child->stageBounds().contains(p)) {
            return child;
        }
    }
    return nullptr;
}

} // namespace

void TouchDispatcher::dispatch(const TouchEvent& event)
{
    if (const auto it = focus_.find(event.id); it != focus_.end()) {
        const DisplayObjectPtr holder = it->second.lock();
        if (event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled) {
            focus_.erase(it); // a touch ends here; the holder may set focus again for a new one
        }
        if (holder && holder->touchListener) {
            const auto listener = holder->touchListener; // the listener may replace itself
            listener(event);
        }
        return;
    }
    deliverFromTop(stage_.root(), event);
}

bool TouchDispatcher::deliverFromTop(const Group& group, const TouchEvent& event)
{
    const Point p{event.x, event.y};
    const auto children = group.children(); // listeners may change the tree
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const DisplayObjectPtr& child = *it;
        if (!canTakeTouch(*child) || child->parent() != &group) {
            continue;
        }
        if (const auto* sub = dynamic_cast<const Group*>(child.get())) {
            if (deliverFromTop(*sub, event)) {
                return true;
            }
        }
        if (child->touchListener && child->stageBounds().contains(p)) {
            const auto listener = child->touchListener;
            if (listener(event)) {
                return true;
            }
        }
    }
    return false;
}

void TouchDispatcher::setFocus(const DisplayObjectPtr& object, int64_t touchId) { focus_[touchId] = object; }

void TouchDispatcher::releaseFocus(int64_t touchId) { focus_.erase(touchId); }

void TouchDispatcher::releaseAllFocus() { focus_.clear(); }

DisplayObjectPtr TouchDispatcher::focusOf(int64_t touchId) const
{
    const auto it = focus_.find(touchId);
    return it == focus_.end() ? nullptr : it->second.lock();
}

DisplayObjectPtr TouchDispatcher::hitTest(Point p) const { return topmostUnder(stage_.root(), p); }

} // namespace olv
