/*
 * Routes touch reports either to the object that holds the touch or down the display tree, topmost
 * child first. dispatch() fills in the remembered starting point, then looks for a holder by touch
 * id; only a touch without an entry in focus_ is offered to the native layer and after it to the
 * root. Listeners run in the middle of this and may move the focus or change the tree, so the
 * delivering walk uses copies, and the focus of an ending touch is erased before its holder is
 * called.
 */
#include "platform/touch/touch_dispatcher.h"

#include "platform/display/group.h"
#include "platform/touch/touch_taker.h"

namespace olv {

namespace {

bool canTakeTouch(const DisplayObject& object) { return object.isVisible && object.isHitTestable; }

// A clipped group lets nothing inside it be touched outside its clip box.
bool clipLetsThrough(const Group& group, Point p) { return !group.clip || group.stageBounds().contains(p); }

// Searches children from last to first, since the last is topmost, and descends into a group
// before testing the group itself, so an inner object wins over its container. No listener runs
// here, so the child list needs no copy.
DisplayObjectPtr topmostUnder(const Group& group, Point p)
{
    const auto& children = group.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const DisplayObjectPtr& child = *it;
        if (!canTakeTouch(*child)) {
            continue;
        }
        if (const auto* sub = dynamic_cast<const Group*>(child.get())) {
            if (!clipLetsThrough(*sub, p)) {
                continue;
            }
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

void TouchDispatcher::dispatch(const TouchEvent& incoming)
{
    TouchEvent event = incoming;
    const bool ends = event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled;
    if (event.phase == TouchPhase::began) {
        starts_[event.id] = {event.x, event.y};
    } else if (const auto s = starts_.find(event.id); s != starts_.end()) {
        event.xStart = s->second.x;
        event.yStart = s->second.y;
        if (ends) {
            starts_.erase(s);
        }
    }
    // An entry whose holder is gone or has no listener still swallows the report: nothing under
    // the point gets it until the touch ends or the focus is released.
    if (const auto it = focus_.find(event.id); it != focus_.end()) {
        const DisplayObjectPtr holder = it->second.lock();
        if (ends) {
            focus_.erase(it); // a touch ends here; the holder may set focus again for a new one
        }
        if (holder && holder->touchListener) {
            const auto listener = holder->touchListener; // the listener may replace itself
            listener(event);
        }
        return;
    }
    if (!deliverFromTop(stage_.nativeLayer(), event)) {
        deliverFromTop(stage_.root(), event);
    }
}

bool TouchDispatcher::deliverFromTop(const Group& group, const TouchEvent& event)
{
    const Point p{event.x, event.y};
    const auto children = group.children(); // listeners may change the tree
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const DisplayObjectPtr& child = *it;
        // The copied list may still name a child that an earlier listener removed or moved to
        // another group; the parent check skips it.
        if (!canTakeTouch(*child) || child->parent() != &group) {
            continue;
        }
        if (const auto* sub = dynamic_cast<const Group*>(child.get())) {
            if (!clipLetsThrough(*sub, p)) {
                continue;
            }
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
    // Null both for a touch nobody holds and for one whose holder has been destroyed.
    return it == focus_.end() ? nullptr : it->second.lock();
}

bool TouchDispatcher::handOver(const DisplayObject& holder, const TouchEvent& event)
{
    // Released before the search, so the holder loses the touch on the paths that return false
    // too.
    releaseFocus(event.id);
    for (Group* g = holder.parent(); g != nullptr; g = g->parent()) {
        // A cross-cast, which succeeds only for an object that derives from both Group and
        // TouchTaker.
        auto* taker = dynamic_cast<TouchTaker*>(g);
        if (taker == nullptr) {
            continue;
        }
        const DisplayObjectPtr takerObject = g->weak_from_this().lock();
        if (!takerObject || !taker->canTakeOverTouch()) {
            return false; // only the nearest one counts
        }
        // Focus moves first, so takeOverTouch() already runs with the taker as the holder.
        setFocus(takerObject, event.id);
        taker->takeOverTouch(event);
        return true;
    }
    return false;
}

DisplayObjectPtr TouchDispatcher::hitTest(Point p) const
{
    auto native = topmostUnder(stage_.nativeLayer(), p);
    return native ? native : topmostUnder(stage_.root(), p);
}

} // namespace olv
