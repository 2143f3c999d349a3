#pragma once

#include "platform/display/display_object.h"
#include "platform/loop/clock.h"
#include "platform/loop/easing.h"
#include "platform/loop/owner.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace olv {

using TimerId = uint64_t;

// A tweened change of display properties. Properties left empty are not touched.
struct TweenSpec {
    double timeMs = 500.0;
    double delayMs = 0.0;
    Easing easing = Easing::linear;
    std::optional<float> x;
    std::optional<float> y;
    std::optional<float> alpha;
    std::optional<float> xScale;
    std::optional<float> yScale;
    std::optional<float> rotation;
    std::function<void()> onComplete;
};

// The one event loop: one-shot timers, tweens, posted events and per-frame work,
// all run one after the other on one thread. Every piece of work belongs to an
// Owner and is skipped once that owner is gone; a tween is also skipped once its
// object is gone.
class EventLoop {
public:
    static constexpr int framesPerSecond = 60;

    explicit EventLoop(Clock& clock) : clock_(clock) {}
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    int64_t now() const { return clock_.nowMs(); }

    // One-shot timer, fired once `delayMs` from now.
    TimerId after(int64_t delayMs, std::function<void()> action, const Owner& owner);
    void cancel(TimerId id);

    // Work for the next turn of the loop (completions of downloads, alerts and the like).
    void post(std::function<void()> action, const Owner& owner);

    // Starts a tween. Overlapping tweens of one object are not cancelled: on each
    // property the tween that started last decides the value, the others still
    // run to their end and call their onComplete.
    TimerId tween(const DisplayObjectPtr& object, TweenSpec spec, const Owner& owner);
    void cancelTween(TimerId id);
    void cancelTweens(const Owner& owner);
    void cancelTweensOf(const DisplayObject* object);
    std::size_t activeTweenCount() const { return tweens_.size(); }

    // Work done on every frame after the tweens have moved (sprites, scrolling). The
    // listener returns true when it changed what is seen; it is then busy, and the
    // next frame follows at the frame rate.
    void addFrameListener(std::function<bool(double elapsedMs)> listener, const Owner& owner);
    // Listeners whose owner is gone are dropped on the next frame.
    std::size_t frameListenerCount() const { return frameListeners_.size(); }

    // Whether anything that can be seen may have changed since the last call (work
    // ran: posted work, a timer, a tween, a busy frame listener, or markChanged);
    // clears the mark. A window draws only after a change.
    bool takeChanged() { return std::exchange(changed_, false); }
    // Marks a change the loop did not run itself (input handled by the host).
    void markChanged() { changed_ = true; }
    // True when the last frame had something in motion (a tween, a busy listener):
    // the next frame is due one frame interval later.
    bool isBusy() const { return busy_; }
    // Asks for a frame at `ms` (a caret that blinks then, a transfer to move on).
    void wantFrameAt(int64_t ms);
    // When the window must run the loop next, with nothing in motion: now when work
    // is posted, else the next timer or tween event or wanted frame; none when idle.
    std::optional<int64_t> nextWakeTime() const;

    // Runs everything due by the clock's present time: posted work, timers and
    // tween ends in time order. Used by the window loop.
    void runDue();
    // One frame at the clock's present time: tweens move, frame listeners run.
    void frame();
    // The time of the next timer, tween start or tween end, if any.
    std::optional<int64_t> nextEventTime() const;

    // Virtual time only: moves the clock forward by `ms`, running every timer,
    // tween step and frame at its own time, in time order.
    void advance(VirtualClock& clock, int64_t ms);

private:
    struct Timer {
        std::function<void()> action;
        OwnerToken owner;
    };
    struct Tween {
        TimerId id;
        std::weak_ptr<DisplayObject> object;
        TweenSpec spec;
        OwnerToken owner;
        int64_t startMs;
        bool begun = false;
        float from[propertyCount]{};
    };
    struct Posted {
        std::function<void()> action;
        OwnerToken owner;
    };
    struct FrameListener {
        std::function<bool(double)> listener;
        OwnerToken owner;
    };

    void runPosted();
    void runTimersUpTo(int64_t t);
    void stepTweens(int64_t t);
    static void runGuarded(const std::function<void()>& action);

    Clock& clock_;
    TimerId nextId_ = 1;
    std::map<std::pair<int64_t, TimerId>, Timer> timers_;
    std::map<TimerId, int64_t> timerDue_;
    std::vector<Tween> tweens_;
    std::vector<Posted> posted_;
    std::vector<FrameListener> frameListeners_;
    int64_t lastFrameMs_ = 0;
    int64_t frameCount_ = 0;
    bool changed_ = true; // the first frame is always drawn
    bool busy_ = false;
    std::optional<int64_t> wantedFrameMs_;
};

} // namespace olv
