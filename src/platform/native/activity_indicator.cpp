/*
 * Draws a ring of spokes whose bright one runs round while the view is on the stage. No flag says
 * whether it is on: having a parent is the state, so setOn() just inserts or removes the view. The
 * shapes are built once, in the constructor, and a frame listener registered under owner_ then
 * moves the light by changing their alphas.
 */
#include "platform/native/activity_indicator.h"

#include "platform/display/shapes.h"

#include <cmath>
#include <numbers>

namespace olv {

namespace {

constexpr int spokeCount = 12;
constexpr double turnMs = 1000.0; // one turn of the lit spoke
constexpr float radius = 12.0f;

} // namespace

ActivityIndicator::ActivityIndicator(EventLoop& loop, Stage& stage)
    : stage_(stage), view_(std::make_shared<Group>()), spokes_(std::make_shared<Group>())
{
    build();
    loop.addFrameListener(
        [this](double elapsedMs) {
            spin(elapsedMs);
            return isOn(); // its spokes turn on every frame while it shows
        },
        owner_);
}

ActivityIndicator::~ActivityIndicator() { view_->removeSelf(); }

void ActivityIndicator::build()
{
    const ContentArea& area = stage_.area();
    auto shield = std::make_shared<Rect>(area.width, area.height);
    // Lies over the whole content area and answers true to each touch that reaches it.
    shield->fill = invisible;
    shield->touchListener = [](const TouchEvent&) { return true; };
    view_->insert(shield);

    auto box = std::make_shared<Rect>(64.0f, 64.0f);
    box->fill = Color{0.0f, 0.0f, 0.0f, 0.6f};
    box->cornerRadius = 10.0f;
    box->x = (area.width - 64.0f) / 2.0f;
    box->y = (area.height - 64.0f) / 2.0f;
    view_->insert(box);

    spokes_->x = area.width / 2.0f;
    spokes_->y = area.height / 2.0f;
    for (int i = 0; i < spokeCount; ++i) {
        // Spoke 0 sits at (0, -12) and spoke 3, at 90 degrees, at (12, 0). Turning each by its own
        // angle keeps its long side pointing at the centre.
        const double angle = 2.0 * std::numbers::pi * i / spokeCount;
        auto spoke = std::make_shared<Rect>(3.0f, 8.0f);
        spoke->fill = white;
        spoke->anchorX = 0.5f;
        spoke->anchorY = 0.5f;
        spoke->x = static_cast<float>(radius * std::sin(angle));
        spoke->y = static_cast<float>(-radius * std::cos(angle));
        spoke->rotation = static_cast<float>(360.0 * i / spokeCount);
        spokes_->insert(spoke);
    }
    // The view has no parent yet, but a zero step passes the guard in spin(), so the spokes get
    // their first alphas here.
    spin(0.0);
    view_->insert(spokes_);
}

void ActivityIndicator::setOn(bool on)
{
    if (on) {
        view_->isSystemLayer = true;
        stage_.root().insert(view_); // to the top, also when it was on already
    } else {
        view_->removeSelf();
    }
}

void ActivityIndicator::spin(double elapsedMs)
{
    if (!isOn() && elapsedMs > 0.0) {
        return;
    }
    // The remainder stays below one turn, which keeps the lit index within 0 to 11. At 250 ms
    // spoke 3 is lit.
    phaseMs_ = std::fmod(phaseMs_ + elapsedMs, turnMs);
    const int lit = static_cast<int>(phaseMs_ / turnMs * spokeCount);
    const auto& spokes = spokes_->children();
    for (int i = 0; i < spokeCount; ++i) {
        // Adding spokeCount avoids a negative remainder. With spoke 3 lit, spoke 2 is 1 behind
        // (alpha 11/12) and spoke 4 is 11 behind (alpha 1/12).
        const int behind = (lit - i + spokeCount) % spokeCount;
        spokes[static_cast<std::size_t>(i)]->alpha = 1.0f - static_cast<float>(behind) / spokeCount;
    }
}

} // namespace olv
