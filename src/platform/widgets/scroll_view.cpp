/*
 * Connects touches and frame ticks to a ScrollMotion and applies its offset to a content group
 * inside a clip box. Touches arrive through touchListener, or through takeOverTouch() when a
 * control hands one over, and both ways start in beginTouch(). onFrame() drives glides, bounces
 * and animations. A change of the motion's position must be followed by positionChanged(), which
 * moves the content and tracks the ends. onScrollDone_ belongs to one scrollToPosition() call and
 * is dropped uncalled when a touch, a jump or a lock interrupts the scroll.
 */
#include "platform/widgets/scroll_view.h"

#include <cmath>
#include <utility>

namespace olv {

namespace {

constexpr float atEndTolerance = 0.5f;

} // namespace

ScrollView::ScrollView(EventLoop& loop, TouchDispatcher& touches, ScrollViewOptions options)
    : loop_(loop), touches_(touches), options_(options), content_(std::make_shared<Group>()),
      motion_({.friction = options.friction, .speedLimit = options.speedLimit})
{
    clip = ClipBox{options_.width, options_.height};
    insert(content_);
    updateEnds();
    motion_.jumpTo(motion_.top());
    content_->y = motion_.position();
    touchListener = [this](const TouchEvent& e) { return onTouch(e); };
    loop_.addFrameListener([this](double elapsedMs) { return onFrame(elapsedMs); }, owner_);
}

void ScrollView::setContentHeight(float height, ContentHeightChange change)
{
    contentHeight_ = std::max(0.0f, height);
    updateEnds(change == ContentHeightChange::keepPosition);
    // Moves the content and updates the end flags, but a change of height does not itself report
    // reachedTop or reachedBottom.
    positionChanged(false);
}

void ScrollView::updateEnds(bool keepResting)
{
    const float top = options_.topInset;
    // With height 400, content 1000 and no insets the offset runs from 0 down to -600; content of
    // 300 gives 100, which setEnds() lowers to the top.
    const float bottom = options_.height - contentHeight_ - options_.bottomInset;
    motion_.setEnds(top, bottom, keepResting);
}

void ScrollView::setLocked(bool locked)
{
    locked_ = locked;
    if (locked_ && (motion_.isDragging() || motion_.isMoving())) {
        onScrollDone_ = nullptr;
        motion_.jumpTo(motion_.position()); // stops where it is, inside the ends
        positionChanged(false);
    }
}

void ScrollView::setContentOffset(float y)
{
    onScrollDone_ = nullptr;
    motion_.jumpTo(y);
    positionChanged(false);
}

void ScrollView::scrollToPosition(float y, double timeMs, std::function<void()> onComplete)
{
    onScrollDone_ = nullptr;
    motion_.animateTo(y, timeMs);
    onScrollDone_ = std::move(onComplete);
    // A time of zero or less lands at once and leaves onFrame() nothing to finish, so the
    // completion runs here, before this call returns.
    if (!motion_.isMoving()) {
        positionChanged(true);
        if (auto done = std::exchange(onScrollDone_, nullptr)) {
            done();
        }
    }
}

bool ScrollView::onTouch(const TouchEvent& event)
{
    switch (event.phase) {
    case TouchPhase::began:
        // Holding the touch keeps its reports coming when the finger leaves the view's box.
        if (const DisplayObjectPtr self = weak_from_this().lock()) {
            touches_.setFocus(self, event.id);
        }
        beginTouch(event, false);
        break;
    case TouchPhase::moved:
        // A newer finger replaces touchId_, and reports of the earlier one are then ignored.
        if (touchId_ == event.id) {
            moveTouch(event);
        }
        break;
    case TouchPhase::ended:
    case TouchPhase::cancelled:
        if (touchId_ == event.id) {
            endTouch(event);
        }
        break;
    }
    return true;
}

void ScrollView::takeOverTouch(const TouchEvent& event)
{
    beginTouch(event, true);
}

void ScrollView::beginTouch(const TouchEvent& event, bool handedOver)
{
    touchId_ = event.id;
    onScrollDone_ = nullptr;
    motion_.stop(); // a finger catches a gliding list
    // A handed-over touch is already a drag, so it skips the threshold in moveTouch().
    dragging_ = handedOver;
    if (dragging_ && !locked_) {
        motion_.grab(event.y, loop_.now());
    }
    touchBegan(event, handedOver);
    emit(ScrollPhase::began, event);
}

void ScrollView::moveTouch(const TouchEvent& event)
{
    if (!dragging_ && std::abs(event.y - event.yStart) > dragThreshold) {
        dragging_ = true;
        if (!locked_) {
            motion_.grab(event.y, loop_.now()); // from here, so the content does not jump
        }
        dragStarted();
    }
    // In the report that starts the drag the travel is 0; if that was at y 112, a next report at
    // 115 moves the content 3 units inside the ends.
    if (dragging_ && !locked_) {
        motion_.drag(event.y, loop_.now());
        positionChanged(true);
    }
    emit(ScrollPhase::moved, event, dragging_ ? rowUnder(event) : std::nullopt);
}

void ScrollView::endTouch(const TouchEvent& event)
{
    touchId_.reset();
    const bool dragged = dragging_;
    dragging_ = false;
    if (motion_.isDragging()) {
        motion_.release(loop_.now());
    } else if (motion_.position() > motion_.top() || motion_.position() < motion_.bottom()) {
        motion_.animateTo(motion_.position(), 400.0); // caught while bouncing: finish the bounce
    }
    touchEnded(event, dragged);
    TouchEvent ended = event;
    ended.phase = TouchPhase::ended;
    emit(ScrollPhase::ended, ended);
}

bool ScrollView::onFrame(double elapsedMs)
{
    if (!motion_.isMoving()) {
        return false;
    }
    const DisplayObjectPtr keep = weak_from_this().lock(); // a listener may drop the view
    motion_.step(elapsedMs);
    positionChanged(true);
    // Checked after the listeners have run, as they may have started another motion.
    if (!motion_.isMoving() && !motion_.isDragging()) {
        if (auto done = std::exchange(onScrollDone_, nullptr)) {
            done();
        }
    }
    return true;
}

void ScrollView::positionChanged(bool report)
{
    content_->y = motion_.position();
    contentMoved();
    if (moveListener_) {
        const auto moved = moveListener_; // the listener may replace itself
        moved();
    }
    // With the top at 0, an offset of -0.4 counts as at the top and -0.6 does not. Both flags hold
    // when the content fits.
    const bool atTop = motion_.position() >= motion_.top() - atEndTolerance;
    const bool atBottom = motion_.position() <= motion_.bottom() + atEndTolerance;
    const bool reachedTop = atTop && !atTop_;
    const bool reachedBottom = atBottom && !atBottom_;
    // Stored before emit(), so a listener that scrolls again compares against current flags, and
    // staying at an end is not reported twice.
    atTop_ = atTop;
    atBottom_ = atBottom;
    if (!report) {
        return;
    }
    if (reachedTop) {
        emit(ScrollPhase::reachedTop, {});
    }
    if (reachedBottom) {
        emit(ScrollPhase::reachedBottom, {});
    }
}

void ScrollView::emit(ScrollPhase phase, const TouchEvent& event, std::optional<std::size_t> row)
{
    if (!listener_) {
        return;
    }
    const auto listener = listener_; // the listener may replace itself
    listener({.phase = phase, .x = event.x, .y = event.y, .xStart = event.xStart, .yStart = event.yStart,
              .row = row});
}

} // namespace olv
