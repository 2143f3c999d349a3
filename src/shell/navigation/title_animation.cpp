/*
 * Changes the bar's title with two tweens of equal length, one for each text object. The texts
 * keep their roles: when the movement ends, the shown text takes over the new title at the indent,
 * and the incoming one returns to its waiting place.
 */
#include "shell/navigation/title_animation.h"

namespace olv {

void animateNavTitle(EventLoop& loop, const Owner& owner, const TextPtr& current, const TextPtr& incoming,
                     const NavBarLayout& layout, const std::string& newTitle, int direction, float travel)
{
    const float indent = layout.TitleIndentX;
    const float waitingX = indent + layout.TitleStartOffsetX;
    const auto time = static_cast<double>(layout.TitleTransitionTime);

    incoming->setText(newTitle);
    // With an indent of 20, a travel of 100 and direction +1, this text runs from 120 to 20 and
    // the shown one from 20 to -80.
    incoming->x = indent + static_cast<float>(direction) * travel;
    // Weak pointers keep the callbacks from holding the texts alive once the bar is gone.
    std::weak_ptr<Text> weakIncoming = incoming;
    loop.tween(incoming,
               {.timeMs = time,
                .easing = Easing::outQuad,
                .x = indent,
                .alpha = 1.0f,
                .onComplete =
                    [weakIncoming, waitingX] {
                        if (auto text = weakIncoming.lock()) {
                            text->alpha = 0.0f;
                            text->x = waitingX;
                        }
                    }},
               owner);

    std::weak_ptr<Text> weakCurrent = current;
    loop.tween(current,
               {.timeMs = time,
                .easing = Easing::outQuad,
                .x = indent - static_cast<float>(direction) * travel,
                .alpha = 0.0f,
                .onComplete =
                    [weakCurrent, weakIncoming, indent] {
                        auto text = weakCurrent.lock();
                        auto source = weakIncoming.lock();
                        if (!text || !source) {
                            return;
                        }
                        // The title is read when the tween ends, so if a later change has already
                        // set the incoming text, the newest title is shown.
                        text->setText(source->text());
                        text->x = indent;
                        text->alpha = 1.0f;
                    }},
               owner);
}

} // namespace olv
