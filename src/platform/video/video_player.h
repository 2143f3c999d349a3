#pragma once

#include <functional>
#include <string>

namespace olv {

enum class VideoEnd { finished, failed };

// Full-screen playback of a video file of the resource folder, with the player's
// own controls. One playback at a time.
class VideoPlayer {
public:
    using EndHandler = std::function<void(VideoEnd)>;

    virtual ~VideoPlayer() = default;

    // Starts `resourceFile` ("video/film.mp4"); false when it cannot start (no such
    // file, no player, one already playing), and then `onEnded` is never called.
    // Otherwise `onEnded` runs once, later, on the loop, when playback has ended.
    virtual bool play(const std::string& resourceFile, EndHandler onEnded) = 0;
    virtual bool isPlaying() const = 0;
};

// Where no player can run: nothing ever starts.
class NoVideoPlayer : public VideoPlayer {
public:
    bool play(const std::string&, EndHandler) override { return false; }
    bool isPlaying() const override { return false; }
};

} // namespace olv
