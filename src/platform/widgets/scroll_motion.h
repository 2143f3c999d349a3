#pragma once

#include <cstdint>
#include <deque>

namespace olv {

// The vertical motion of a scroll view's content: following the finger, momentum
// after release slowed by friction, and a bounce back to the nearer end. Positions
// are the content's y offset: `top()` is its resting place at the top end (the
// largest offset), `bottom()` at the bottom end. Time runs in milliseconds.
class ScrollMotion {
public:
    struct Settings {
        float friction = 0.972f;  // the speed kept from one 60 Hz frame to the next
        float speedLimit = 2.0f;  // content units per millisecond, at release
    };

    explicit ScrollMotion(Settings settings) : settings_(settings) {}

    float position() const { return position_; }
    float top() const { return top_; }
    float bottom() const { return bottom_; }
    // A bottom above the top (content that fits) is taken as the top. A resting
    // position outside the new ends moves inside at once, unless `keepResting`
    // leaves it where it is (the next motion brings it back).
    void setEnds(float top, float bottom, bool keepResting = false);

    // Moves to `y` (kept between the ends) and stops every motion.
    void jumpTo(float y);
    // Stops every motion where the content is.
    void stop();

    // The finger takes the content at `fingerY`; later drags move it by the finger's travel.
    void grab(float fingerY, int64_t nowMs);
    void drag(float fingerY, int64_t nowMs);
    // The finger lifts: the content glides on, or bounces back when beyond an end.
    void release(int64_t nowMs);

    // Glides to `y` (kept between the ends) in `timeMs`.
    void animateTo(float y, double timeMs);

    // Moves the motion on by `elapsedMs`.
    void step(double elapsedMs);

    bool isDragging() const { return mode_ == Mode::dragging; }
    // Gliding, bouncing or animating.
    bool isMoving() const { return mode_ == Mode::gliding || mode_ == Mode::easing; }
    float velocity() const { return velocity_; }

private:
    enum class Mode { resting, dragging, gliding, easing };
    struct Sample {
        int64_t t;
        float y;
    };

    float clamped(float y) const;
    bool beyondEnds() const { return position_ > top_ || position_ < bottom_; }
    void easeTo(float y, double timeMs);
    void stepGlide(double elapsedMs);
    void stepEase(double elapsedMs);

    Settings settings_;
    Mode mode_ = Mode::resting;
    float position_ = 0.0f;
    float top_ = 0.0f;
    float bottom_ = 0.0f;
    float velocity_ = 0.0f; // units per millisecond
    float fingerY_ = 0.0f;
    std::deque<Sample> samples_;
    float easeFrom_ = 0.0f;
    float easeTo_ = 0.0f;
    double easeTimeMs_ = 0.0;
    double easeElapsedMs_ = 0.0;
};

} // namespace olv
