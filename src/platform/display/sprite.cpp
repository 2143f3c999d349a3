#include "platform/display/sprite.h"

#include <algorithm>

namespace olv {

void Sprite::setFrame(int frame)
{
    frame_ = std::clamp(frame, 1, std::max(1, sheet_.frameCount));
    frameTimeMs_ = 0.0;
    loopsDone_ = 0; // a run started from a set frame counts its loops afresh
}

void Sprite::advance(double elapsedMs)
{
    const int frames = std::max(1, sheet_.frameCount);
    if (!playing_ || frames < 2 || sheet_.loopTimeMs <= 0.0) {
        return;
    }
    const double perFrame = sheet_.loopTimeMs / frames;
    frameTimeMs_ += elapsedMs;
    while (playing_ && frameTimeMs_ >= perFrame) {
        frameTimeMs_ -= perFrame;
        if (frame_ < frames) {
            ++frame_;
            continue;
        }
        ++loopsDone_;
        if (sheet_.loopCount > 0 && loopsDone_ >= sheet_.loopCount) {
            playing_ = false; // stays on the last frame
            loopsDone_ = 0;
            frameTimeMs_ = 0.0;
        } else {
            frame_ = 1;
        }
    }
}

} // namespace olv
