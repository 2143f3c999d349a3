/*
 * Runs timers, tweens, posted work and frame listeners one after the other, driven either by
 * runDue and frame at the clock's present time or by advance in virtual time. Both ways use
 * nextEventTime to stop at each event, and there move the tweens first, then fire timers, then run
 * posted work. Callbacks may add or cancel work while they run, so work is taken out of its
 * container, or copied, before it is called. What ran is noted in changed_, and whether the last
 * frame had motion in busy_.
 */
#include "platform/loop/event_loop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

namespace olv {

namespace {

// Tokens have the same owner when neither orders before the other. This needs no live owner, so it
// also matches tokens that have expired.
bool sameOwner(const OwnerToken& a, const OwnerToken& b) { return !a.owner_before(b) && !b.owner_before(a); }

// The end value the spec sets for a property; none means the tween leaves that property alone.
std::optional<float> target(const TweenSpec& spec, Property p)
{
    switch (p) {
    case Property::x: return spec.x;
    case Property::y: return spec.y;
    case Property::alpha: return spec.alpha;
    case Property::xScale: return spec.xScale;
    case Property::yScale: return spec.yScale;
    case Property::rotation: return spec.rotation;
    }
    return std::nullopt;
}

// A property missing here would never be moved by a tween, even with a target set. The values also
// serve as indexes into Tween::from.
constexpr Property allProperties[] = {Property::x,      Property::y,      Property::alpha,
                                      Property::xScale, Property::yScale, Property::rotation};

} // namespace

void EventLoop::runGuarded(const std::function<void()>& action)
{
    // Nothing may unwind through the loop: a failing handler is reported and the loop goes on.
    try {
        action();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "olvapp: handler failed: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "olvapp: handler failed\n");
    }
}

TimerId EventLoop::after(int64_t delayMs, std::function<void()> action, const Owner& owner)
{
    const TimerId id = nextId_++;
    const int64_t due = now() + std::max<int64_t>(0, delayMs);
    // The key sorts by due time, then by id, so timers due at the same millisecond fire in the
    // order they were made. timerDue_ gives the time back for an id, which cancel needs to build
    // the key; the two maps must change together.
    timers_.emplace(std::make_pair(due, id), Timer{std::move(action), owner.token()});
    timerDue_.emplace(id, due);
    return id;
}

void EventLoop::cancel(TimerId id)
{
    // A timer that has fired or was cancelled is no longer listed, so cancelling it again does
    // nothing.
    const auto it = timerDue_.find(id);
    if (it == timerDue_.end()) {
        return;
    }
    timers_.erase({it->second, id});
    timerDue_.erase(it);
}

void EventLoop::post(std::function<void()> action, const Owner& owner)
{
    posted_.push_back({std::move(action), owner.token()});
}

TimerId EventLoop::tween(const DisplayObjectPtr& object, TweenSpec spec, const Owner& owner)
{
    const TimerId id = nextId_++;
    // The start values are not read here but at the first step at or after this time, so changes
    // made during the delay count.
    const int64_t start = now() + static_cast<int64_t>(std::max(0.0, spec.delayMs));
    tweens_.push_back(Tween{id, object, std::move(spec), owner.token(), start});
    return id;
}

void EventLoop::cancelTween(TimerId id)
{
    // A cancelled tween stops where it is, and its onComplete does not run.
    std::erase_if(tweens_, [id](const Tween& t) { return t.id == id; });
}

void EventLoop::cancelTweens(const Owner& owner)
{
    const OwnerToken token = owner.token();
    std::erase_if(tweens_, [&token](const Tween& t) { return sameOwner(t.owner, token); });
}

void EventLoop::cancelTweensOf(const DisplayObject* object)
{
    std::erase_if(tweens_, [object](const Tween& t) {
        const auto o = t.object.lock();
        // Tweens whose object is already gone are swept out along the way.
        return !o || o.get() == object;
    });
}

void EventLoop::addFrameListener(std::function<bool(double)> listener, const Owner& owner)
{
    frameListeners_.push_back({std::move(listener), owner.token()});
}

void EventLoop::runPosted()
{
    // Work posted while this batch runs waits for the next turn.
    std::vector<Posted> batch;
    // The swap also keeps the batch intact when an action posts more work, which could otherwise
    // move the vector's elements during the loop.
    batch.swap(posted_);
    for (const Posted& p : batch) {
        if (!p.owner.expired()) {
            changed_ = true;
            runGuarded(p.action);
        }
    }
}

void EventLoop::runTimersUpTo(int64_t t)
{
    while (!timers_.empty() && timers_.begin()->first.first <= t) {
        // Taken out before it runs, so the action can add or cancel timers freely while the node
        // keeps it alive. A new timer due by t is still picked up by this loop.
        auto node = timers_.extract(timers_.begin());
        timerDue_.erase(node.key().second);
        if (!node.mapped().owner.expired()) {
            changed_ = true;
            runGuarded(node.mapped().action);
        }
    }
}

void EventLoop::stepTweens(int64_t t)
{
    // Completions run after every tween has moved; one of them may end the owner of
    // a later one, which then does not run.
    std::vector<std::pair<OwnerToken, std::function<void()>>> completions;
    // Iterate by id: a callback may start or cancel tweens, so no iterator is kept.
    std::vector<TimerId> ids;
    ids.reserve(tweens_.size());
    for (const Tween& tw : tweens_) {
        ids.push_back(tw.id);
    }
    for (TimerId id : ids) {
        auto it = std::find_if(tweens_.begin(), tweens_.end(), [id](const Tween& x) { return x.id == id; });
        if (it == tweens_.end()) {
            continue;
        }
        Tween& tw = *it;
        const DisplayObjectPtr object = tw.object.lock();
        // A tween that loses its object or owner is dropped without calling onComplete.
        if (!object || tw.owner.expired()) {
            tweens_.erase(it);
            continue;
        }
        if (t < tw.startMs) {
            continue;
        }
        changed_ = true;
        if (!tw.begun) {
            tw.begun = true;
            // On its first step the tween records where each property stands and claims it. A
            // tween that begins later claims it in turn, and from then on this one no longer
            // writes that property.
            for (Property p : allProperties) {
                if (target(tw.spec, p)) {
                    tw.from[static_cast<int>(p)] = object->property(p);
                    object->setPropertyOwner(p, tw.id);
                }
            }
        }
        const double elapsed = static_cast<double>(t - tw.startMs);
        // A time of zero or less finishes on the first step and avoids dividing by zero.
        const double progress = tw.spec.timeMs <= 0.0 ? 1.0 : std::min(1.0, elapsed / tw.spec.timeMs);
        const double eased = progress >= 1.0 ? 1.0 : ease(tw.spec.easing, progress);
        for (Property p : allProperties) {
            const auto to = target(tw.spec, p);
            if (to && object->propertyOwner(p) == tw.id) {
                const float from = tw.from[static_cast<int>(p)];
                // From 10 to 30 over 500 ms, a linear tween has progress 0.5 after 250 ms and sets
                // 10 + 20 * 0.5 = 20.
                object->property(p) = static_cast<float>(from + (*to - from) * eased);
            }
        }
        if (progress >= 1.0) {
            if (tw.spec.onComplete) {
                // The callback is moved out before the erase destroys the spec. Once collected
                // here, it runs even if an earlier completion cancels tweens, unless its owner is
                // gone.
                completions.emplace_back(tw.owner, std::move(tw.spec.onComplete));
            }
            tweens_.erase(it);
        }
    }
    for (const auto& [owner, done] : completions) {
        if (!owner.expired()) {
            runGuarded(done);
        }
    }
}

void EventLoop::runDue()
{
    runPosted();
    // Read once, so the loop has a fixed limit even when the actions themselves take time.
    const int64_t t = now();
    // Timers and tween ends in time order: step the tweens at each timer's time first.
    while (true) {
        const std::optional<int64_t> next = nextEventTime();
        if (!next || *next > t) {
            break;
        }
        // Each pass uses up the event it found: a waiting tween begins, a finished one is erased,
        // a due timer fires. With a tween ending at 80 and a timer at 100, the tween's completion
        // runs before the timer.
        stepTweens(*next);
        runTimersUpTo(*next);
        runPosted();
    }
}

void EventLoop::frame()
{
    // After a pause with nothing in motion, what starts moving now starts from one
    // frame's step, not from the whole pause.
    constexpr double frameIntervalMs = (1000 + framesPerSecond - 1) / framesPerSecond;
    const int64_t t = now();
    double elapsed = frameCount_ == 0 ? 0.0 : static_cast<double>(t - lastFrameMs_);
    if (!busy_) {
        // The interval is an integer division, 1059 / 60 = 17 ms, so after an idle pause of 500 ms
        // the listeners are told 17.
        elapsed = std::min(elapsed, frameIntervalMs);
    }
    lastFrameMs_ = t;
    ++frameCount_;
    // Cleared before the listeners run, so that one of them can ask for the next frame.
    if (wantedFrameMs_ && *wantedFrameMs_ <= t) {
        wantedFrameMs_.reset();
    }
    stepTweens(t);
    // A tween still waiting out its delay is not motion; nextEventTime covers its start.
    bool moving = std::any_of(tweens_.begin(), tweens_.end(), [](const Tween& tw) { return tw.begun; });
    std::erase_if(frameListeners_, [](const FrameListener& f) { return f.owner.expired(); });
    // Works on a copy, since a listener may add others; those join on the next frame. The owner is
    // tested again in the loop because an earlier listener may have ended it.
    const auto listeners = frameListeners_;
    for (const FrameListener& f : listeners) {
        if (!f.owner.expired()) {
            runGuarded([&] {
                if (f.listener(elapsed)) {
                    moving = true;
                    changed_ = true;
                }
            });
        }
    }
    busy_ = moving;
}

void EventLoop::wantFrameAt(int64_t ms)
{
    // Only the earliest wish is kept: after 200, asking for 150 gives 150, and asking for 300
    // changes nothing. A later wish must be made again after the frame.
    if (!wantedFrameMs_ || ms < *wantedFrameMs_) {
        wantedFrameMs_ = ms;
    }
}

std::optional<int64_t> EventLoop::nextWakeTime() const
{
    if (!posted_.empty()) {
        return now();
    }
    std::optional<int64_t> next = nextEventTime();
    if (wantedFrameMs_ && (!next || *wantedFrameMs_ < *next)) {
        next = wantedFrameMs_;
    }
    return next;
}

std::optional<int64_t> EventLoop::nextEventTime() const
{
    std::optional<int64_t> next;
    if (!timers_.empty()) {
        next = timers_.begin()->first.first;
    }
    for (const Tween& tw : tweens_) {
        // A fractional time ends at the next whole millisecond, where its progress is 1.
        const int64_t at =
            tw.begun ? tw.startMs + static_cast<int64_t>(std::ceil(std::max(0.0, tw.spec.timeMs))) : tw.startMs;
        if (!next || at < *next) {
            next = at;
        }
    }
    return next;
}

// The clock passed in must be the one this loop was built with, since new timers and frames take
// their time from now(). A negative ms counts as 0.
void EventLoop::advance(VirtualClock& clock, int64_t ms)
{
    const int64_t end = clock.nowMs() + std::max<int64_t>(0, ms);
    runPosted();
    while (true) {
        // Frames fall on the 60 Hz grid: frame k at floor(k * 1000 / 60) ms.
        const int64_t nextFrame = (frameCount_ * 1000 + framesPerSecond - 1) / framesPerSecond;
        // With frameCount_ at 1, 2 and 3, nextFrame is 17, 34 and 50. Advancing an idle new loop
        // from 0 by 20 stops at 0 and 17 for frames, then at 20 without one.
        int64_t t = std::min(end, std::max(nextFrame, clock.nowMs()));
        if (const auto e = nextEventTime(); e && *e < t) {
            // An overdue event runs at the present time; the clock is never set back.
            t = std::max(*e, clock.nowMs());
        }
        clock.set(t);
        stepTweens(t);
        runTimersUpTo(t);
        runPosted();
        if (t >= nextFrame) {
            frame();
        }
        // At the end time the loop goes on until no event is due and nothing is posted, so work
        // that callbacks start for this same moment still runs.
        if (t >= end && (!nextEventTime() || *nextEventTime() > end) && posted_.empty()) {
            break;
        }
    }
}

} // namespace olv
