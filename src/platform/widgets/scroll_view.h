#pragma once

#include "platform/display/group.h"
#include "platform/loop/event_loop.h"
#include "platform/loop/owner.h"
#include "platform/touch/touch_dispatcher.h"
#include "platform/touch/touch_taker.h"
#include "platform/widgets/scroll_event.h"
#include "platform/widgets/scroll_motion.h"

#include <functional>
#include <optional>

namespace olv {

// What a new content height does to a view at rest beyond its new ends.
enum class ContentHeightChange {
    clampToEnds,  // it jumps inside at once
    keepPosition, // it stays still; a scroll or the next touch brings it back
};

struct ScrollViewOptions {
    float width = 320.0f;
    float height = 480.0f;
    // Negative insets let the content reach beyond the view at that end: at rest
    // that part stays hidden and shows only while the content is pulled beyond the end.
    float topInset = 0.0f;
    float bottomInset = 0.0f;
    float friction = 0.972f;
    float speedLimit = 2.0f; // content units per millisecond
};

// A vertical scroll view: a clipped group whose content group follows the finger,
// glides on after release and bounces back at both ends. It draws nothing of its
// own (no bar, no background). Its motion runs on the loop's frames under its own
// owner. Create it with std::make_shared (it holds touches by pointer).
class ScrollView : public Group, public TouchTaker {
public:
    using Listener = std::function<void(const ScrollEvent&)>;

    // A finger must travel this far from its start, up or down, before the content follows.
    static constexpr float dragThreshold = 5.0f;

    ScrollView(EventLoop& loop, TouchDispatcher& touches, ScrollViewOptions options);

    Group& content() { return *content_; }
    const Group& content() const { return *content_; }
    const GroupPtr& contentPtr() const { return content_; }
    float viewWidth() const { return options_.width; }
    float viewHeight() const { return options_.height; }

    void setContentHeight(float height, ContentHeightChange change = ContentHeightChange::clampToEnds);
    float contentHeight() const { return contentHeight_; }

    void setListener(Listener listener) { listener_ = std::move(listener); }
    // Called after every move of the content (a drag, a glide, a jump, a new height),
    // before the next frame is drawn, so that a page can build what comes into view.
    void setMoveListener(std::function<void()> listener) { moveListener_ = std::move(listener); }

    // A locked view does not scroll; its listener still hears the touches.
    void setLocked(bool locked);
    bool isLocked() const { return locked_; }

    // The content's y offset: the top inset at the top end, less when scrolled down.
    float contentOffset() const { return motion_.position(); }
    // Jumps there without animation (kept between the ends); stops any motion.
    void setContentOffset(float y);
    // Glides there in `timeMs` (kept between the ends), then calls `onComplete`.
    void scrollToPosition(float y, double timeMs, std::function<void()> onComplete = {});
    float topOffset() const { return motion_.top(); }
    float bottomOffset() const { return motion_.bottom(); }

    // The finger has moved the content (or would have, when locked) during this touch.
    bool isDragging() const { return dragging_; }
    bool isMoving() const { return motion_.isMoving(); }

    bool canTakeOverTouch() const override { return !locked_; }
    void takeOverTouch(const TouchEvent& event) override;

protected:
    // Hooks for table views.
    virtual void touchBegan(const TouchEvent&, bool /*handedOver*/) {}
    virtual void dragStarted() {}
    virtual void touchEnded(const TouchEvent&, bool /*dragged*/) {}
    virtual void contentMoved() {}
    virtual std::optional<std::size_t> rowUnder(const TouchEvent&) const { return std::nullopt; }

    EventLoop& loop() { return loop_; }
    const Owner& owner() const { return owner_; }

private:
    bool onTouch(const TouchEvent& event);
    void beginTouch(const TouchEvent& event, bool handedOver);
    void moveTouch(const TouchEvent& event);
    void endTouch(const TouchEvent& event);
    // Moves a scroll under way on; true when it moved.
    bool onFrame(double elapsedMs);
    void updateEnds(bool keepResting = false);
    void positionChanged(bool report);
    void emit(ScrollPhase phase, const TouchEvent& event, std::optional<std::size_t> row = std::nullopt);

    EventLoop& loop_;
    TouchDispatcher& touches_;
    ScrollViewOptions options_;
    GroupPtr content_;
    ScrollMotion motion_;
    Listener listener_;
    std::function<void()> moveListener_;
    float contentHeight_ = 0.0f;
    bool locked_ = false;
    std::optional<int64_t> touchId_;
    bool dragging_ = false;
    bool atTop_ = true;
    bool atBottom_ = true;
    std::function<void()> onScrollDone_;
    Owner owner_; // last: dies first, so no frame reaches a half-destroyed view
};

using ScrollViewPtr = std::shared_ptr<ScrollView>;

} // namespace olv
