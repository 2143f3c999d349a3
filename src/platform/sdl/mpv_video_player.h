#pragma once

#include "platform/files/files.h"
#include "platform/loop/event_loop.h"
#include "platform/loop/owner.h"
#include "platform/sdl/mpv_library.h"
#include "platform/video/video_player.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace olv {

struct MpvSettings {
    bool fullScreen = true; // else in a window of its own
    // Further mpv options, set before the start (tests: vo=null, ao=null).
    std::vector<std::pair<std::string, std::string>> options;
    std::string library = MpvLibrary::soname; // opened at the first playback
};

// Plays a video through libmpv in its own window, with mpv's on-screen controls and
// key bindings. libmpv is opened at the first playback and stays open with the player;
// when it cannot be opened, no playback starts. mpv reports from its own threads by waking the SDL loop with an event
// of wakeupEventType(); the window loop then calls handleEvents(), which reads mpv's
// events on the loop's thread. The end of the file (played out, stopped, quit) or the
// player's shutdown ends the playback as finished, an error as failed.
class MpvVideoPlayer : public VideoPlayer {
public:
    MpvVideoPlayer(const Files& files, EventLoop& loop, MpvSettings settings);
    ~MpvVideoPlayer() override;
    MpvVideoPlayer(const MpvVideoPlayer&) = delete;
    MpvVideoPlayer& operator=(const MpvVideoPlayer&) = delete;

    bool play(const std::string& resourceFile, EndHandler onEnded) override;
    bool isPlaying() const override { return handle_ != nullptr; }

    // The SDL event type by which mpv wakes the loop; 0 when SDL gave none.
    uint32_t wakeupEventType() const { return wakeupEvent_; }
    // Reads every waiting event of the playing mpv.
    void handleEvents();

private:
    // The opened libmpv; null (and said once) when it cannot be opened.
    const MpvFunctions* functions();
    void finish(VideoEnd how);

    const Files& files_;
    EventLoop& loop_;
    MpvSettings settings_;
    uint32_t wakeupEvent_ = 0;
    std::optional<MpvLibrary> library_;
    bool libraryFailed_ = false;
    mpv_handle* handle_ = nullptr;
    EndHandler onEnded_;
    Owner owner_;
};

} // namespace olv
