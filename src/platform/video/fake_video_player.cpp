/*
 * Tracks one pretend playback: play() checks the file's first bytes and stores the handler, end()
 * posts that handler to the event loop.
 */
#include "platform/video/fake_video_player.h"

namespace olv {

bool startsWithMp4FileType(std::string_view data)
{
    return data.size() >= 8 && data.substr(4, 4) == "ftyp";
}

bool FakeVideoPlayer::play(const std::string& resourceFile, EndHandler onEnded)
{
    if (playing_) {
        return false;
    }
    const auto path = files_.pathFor(resourceFile, Folder::resource);
    const auto data = path ? files_.readAll(*path) : std::nullopt;
    if (!data || !startsWithMp4FileType(*data)) {
        return false;
    }
    playing_ = resourceFile;
    onEnded_ = std::move(onEnded);
    started_.push_back(resourceFile);
    return true;
}

bool FakeVideoPlayer::end(VideoEnd how)
{
    if (!playing_) {
        return false;
    }
    // Cleared before the handler runs, so the handler can start the next file.
    playing_.reset();
    loop_.post([handler = std::move(onEnded_), how] {
        if (handler) {
            handler(how);
        }
    }, owner_);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    onEnded_ = nullptr;
    return true;
}

} // namespace olv
