/*
 * Tweens the back button's opacity and, once a tween completes, writes the outcome to the sensor
 * and the shared navigation state.
 */
#include "shell/navigation/back_button_fade.h"

namespace olv {

BackButtonFade::BackButtonFade(EventLoop& loop, NavigationState& state, GroupPtr button, DisplayObjectPtr sensor)
    : loop_(loop), state_(state), button_(std::move(button)), sensor_(std::move(sensor))
{
}

void BackButtonFade::fadeTo(bool visible)
{
    const uint64_t fade = ++latestFade_;
    loop_.tween(button_,
                {.timeMs = fadeTimeMs,
                 .alpha = visible ? 1.0f : 0.0f,
                 .onComplete =
                     [this, fade, visible] {
                         // A hide can start before a show has completed; the older callback then
                         // carries a smaller number and must leave the newer result alone.
                         if (fade != latestFade_) {
                             return;
                         }
                         sensor_->isHitTestable = visible;
                         state_.NavBar.BackButtonisVisible = visible;
                     }},
                owner_);
}

} // namespace olv
