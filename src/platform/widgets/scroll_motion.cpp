/*
 * Computes a scroll offset over time as a state machine that is resting, dragging, gliding or
 * easing. A drag needs grab() first, as drag() and release() do nothing outside one; release()
 * then picks a glide, a bounce or rest. step() advances only a glide or an ease, and a glide past
 * an end turns into an ease back. Bounces and animateTo() share the same easing fields, so
 * starting one replaces the other.
 */
#include "platform/widgets/scroll_motion.h"

#include "platform/loop/easing.h"

#include <algorithm>
#include <cmath>

namespace olv {

namespace {

constexpr double frameMs = 1000.0 / 60.0;
constexpr int64_t velocityWindowMs = 100; // finger travel this long before release sets the speed
constexpr float restingSpeed = 0.02f;     // units per ms below which a glide stops
constexpr float overshootKeep = 0.6f;     // speed kept per frame while gliding beyond an end
constexpr double bounceMs = 400.0;
constexpr float dragBeyondFactor = 0.5f; // beyond an end the content follows half the finger

} // namespace

float ScrollMotion::clamped(float y) const { return std::clamp(y, bottom_, top_); }

void ScrollMotion::setEnds(float top, float bottom, bool keepResting)
{
    top_ = top;
    // Keeps bottom_ no larger than top_, which std::clamp requires: top 0 and bottom 100 become 0
    // and 0.
    bottom_ = std::min(bottom, top);
    // A drag or glide is left alone here; release() and stepGlide() deal with a position outside
    // the new ends.
    if (mode_ == Mode::resting && !keepResting) {
        position_ = clamped(position_);
    } else if (mode_ == Mode::easing) {
        easeTo_ = clamped(easeTo_);
    }
}

void ScrollMotion::jumpTo(float y)
{
    stop();
    position_ = clamped(y);
}

void ScrollMotion::stop()
{
    mode_ = Mode::resting;
    velocity_ = 0.0f;
    samples_.clear();
}

void ScrollMotion::grab(float fingerY, int64_t nowMs)
{
    mode_ = Mode::dragging;
    velocity_ = 0.0f;
    fingerY_ = fingerY;
    samples_.assign(1, Sample{nowMs, fingerY});
}

void ScrollMotion::drag(float fingerY, int64_t nowMs)
{
    if (mode_ != Mode::dragging) {
        return;
    }
    float delta = fingerY - fingerY_;
    fingerY_ = fingerY;
    // Beyond the top, 10 more units of finger travel outward move the content 5; travel back
    // inward counts in full.
    if ((position_ > top_ && delta > 0.0f) || (position_ < bottom_ && delta < 0.0f)) {
        delta *= dragBeyondFactor;
    }
    position_ += delta;
    samples_.push_back({nowMs, fingerY});
    while (samples_.size() > 2 && samples_.front().t < nowMs - velocityWindowMs) {
        samples_.pop_front();
    }
}

void ScrollMotion::release(int64_t nowMs)
{
    if (mode_ != Mode::dragging) {
        return;
    }
    // The speed of the finger over its last stretch; a finger that rested first gives none.
    velocity_ = 0.0f;
    // For a release at 200 ms, samples from before 100 ms go. If y 100 at 150 ms and y 160 at 200
    // ms remain, the speed is 60 / 50 = 1.2 units per ms.
    std::erase_if(samples_, [nowMs](const Sample& s) { return s.t < nowMs - velocityWindowMs; });
    if (samples_.size() >= 2 && samples_.back().t > samples_.front().t) {
        const auto dt = static_cast<float>(samples_.back().t - samples_.front().t);
        velocity_ = (samples_.back().y - samples_.front().y) / dt;
        velocity_ = std::clamp(velocity_, -settings_.speedLimit, settings_.speedLimit);
    }
    samples_.clear();
    // Beyond an end the measured speed is not used, as easeTo() sets it to zero.
    if (beyondEnds()) {
        easeTo(clamped(position_), bounceMs);
    } else if (std::abs(velocity_) >= restingSpeed) {
        mode_ = Mode::gliding;
    } else {
        stop();
    }
}

void ScrollMotion::animateTo(float y, double timeMs) { easeTo(clamped(y), timeMs); }

void ScrollMotion::easeTo(float y, double timeMs)
{
    mode_ = Mode::easing;
    velocity_ = 0.0f;
    easeFrom_ = position_;
    easeTo_ = y;
    easeTimeMs_ = std::max(0.0, timeMs);
    easeElapsedMs_ = 0.0;
    // Landing at once spares stepEase() a division by zero, and isMoving() is already false on
    // return.
    if (easeTimeMs_ == 0.0) {
        position_ = easeTo_;
        stop();
    }
}

void ScrollMotion::step(double elapsedMs)
{
    if (elapsedMs <= 0.0) {
        return;
    }
    if (mode_ == Mode::gliding) {
        stepGlide(elapsedMs);
    } else if (mode_ == Mode::easing) {
        stepEase(elapsedMs);
    }
}

void ScrollMotion::stepGlide(double elapsedMs)
{
    const double frames = elapsedMs / frameMs;
    position_ += static_cast<float>(velocity_ * elapsedMs);
    // The power ties the slowdown to elapsed time, not to the number of steps: one step of two
    // frames at 0.972 keeps 0.972 squared, about 0.945.
    velocity_ *= static_cast<float>(std::pow(settings_.friction, frames));
    if (beyondEnds()) {
        velocity_ *= static_cast<float>(std::pow(overshootKeep, frames));
        const bool outward = (position_ > top_ && velocity_ > 0.0f) || (position_ < bottom_ && velocity_ < 0.0f);
        if (!outward || std::abs(velocity_) < restingSpeed) {
            easeTo(clamped(position_), bounceMs);
        }
    } else if (std::abs(velocity_) < restingSpeed) {
        stop();
    }
}

void ScrollMotion::stepEase(double elapsedMs)
{
    easeElapsedMs_ += elapsedMs;
    const double progress = std::min(1.0, easeElapsedMs_ / easeTimeMs_);
    position_ = static_cast<float>(easeFrom_ + (easeTo_ - easeFrom_) * ease(Easing::outQuad, progress));
    if (progress >= 1.0) {
        position_ = easeTo_;
        stop();
    }
}

} // namespace olv
