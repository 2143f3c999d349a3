#pragma once

#include "platform/display/display_object.h"

#include <string>

namespace olv {

// An animation from an image sheet of equal frames in one row.
struct SpriteSheet {
    std::string file;    // in the resource folder, like an Image
    int frameCount = 1;
    double loopTimeMs = 1000.0; // time for one pass over all frames
    int loopCount = 0;           // 0: loops for ever
};

class Sprite : public DisplayObject {
public:
    Sprite(SpriteSheet sheet, float w, float h) : sheet_(std::move(sheet)), w_(w), h_(h) {}

    const SpriteSheet& sheet() const { return sheet_; }
    float width() const override { return w_; }
    float height() const override { return h_; }

    void play() { playing_ = true; }
    void pause() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    // Frames count from 1; out-of-range numbers are clamped. The loop count starts afresh.
    void setFrame(int frame);
    int frame() const { return frame_; }

    // Moves the animation on by the elapsed time; the loop calls this every frame.
    void advance(double elapsedMs);

private:
    SpriteSheet sheet_;
    float w_;
    float h_;
    bool playing_ = false;
    int frame_ = 1;
    double frameTimeMs_ = 0.0; // time spent on the current frame
    int loopsDone_ = 0;
};

using SpritePtr = std::shared_ptr<Sprite>;

} // namespace olv
