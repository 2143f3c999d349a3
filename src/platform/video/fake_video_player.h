#pragma once

#include "platform/files/files.h"
#include "platform/loop/event_loop.h"
#include "platform/loop/owner.h"
#include "platform/video/video_player.h"

#include <optional>
#include <vector>

namespace olv {

// The headless player: a file plays when it exists and begins with an MP4 'ftyp'
// box; nothing is shown, and the playback lasts until end() says how it ended.
class FakeVideoPlayer : public VideoPlayer {
public:
    FakeVideoPlayer(const Files& files, EventLoop& loop) : files_(files), loop_(loop) {}

    bool play(const std::string& resourceFile, EndHandler onEnded) override;
    bool isPlaying() const override { return playing_.has_value(); }

    // Ends the present playback; its handler runs on the next turn of the loop.
    // False when nothing plays.
    bool end(VideoEnd how);

    const std::optional<std::string>& playing() const { return playing_; }
    // Every file that started, in order.
    const std::vector<std::string>& started() const { return started_; }

private:
    const Files& files_;
    EventLoop& loop_;
    std::optional<std::string> playing_;
    EndHandler onEnded_;
    std::vector<std::string> started_;
    Owner owner_;
};

// True when `data` begins with an MP4 file-type box: a 32-bit size, then "ftyp".
bool startsWithMp4FileType(std::string_view data);

} // namespace olv
