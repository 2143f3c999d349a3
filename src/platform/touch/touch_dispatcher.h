#pragma once

#include "platform/display/display_object.h"
#include "platform/display/stage.h"
#include "platform/touch/touch_event.h"

#include <cstdint>
#include <map>
#include <memory>

namespace olv {

// Delivers touch reports to display objects: an object that holds the touch gets
// every report of it alone; otherwise the report goes to the objects under the
// point from the topmost down, until a listener marks it handled. An object that
// is visible takes touches even at opacity 0; a clipped group passes on only the
// points inside its clip box. Every report carries the point where its touch began.
class TouchDispatcher {
public:
    explicit TouchDispatcher(Stage& stage) : stage_(stage) {}

    void dispatch(const TouchEvent& event);

    // From now on every report of this touch goes to `object` alone.
    void setFocus(const DisplayObjectPtr& object, int64_t touchId);
    void releaseFocus(int64_t touchId);
    // Releases every held touch at once.
    void releaseAllFocus();
    DisplayObjectPtr focusOf(int64_t touchId) const;

    // Hands the touch that `holder` holds to the nearest enclosing scroll view or
    // table view (a TouchTaker), which then scrolls with the finger; `event` is the
    // report that turned the touch into a drag. When there is none, or it cannot
    // scroll, the holder simply lets go. True when the touch was handed over.
    bool handOver(const DisplayObject& holder, const TouchEvent& event);

    // The topmost shown object with a listener whose box contains the point.
    DisplayObjectPtr hitTest(Point p) const;

private:
    bool deliverFromTop(const Group& group, const TouchEvent& event);

    Stage& stage_;
    std::map<int64_t, std::weak_ptr<DisplayObject>> focus_;
    std::map<int64_t, Point> starts_;
};

} // namespace olv
