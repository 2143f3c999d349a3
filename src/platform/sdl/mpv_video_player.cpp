#include "platform/sdl/mpv_video_player.h"

#include <SDL.h>
#include <mpv/client.h>

#include <cstdio>

namespace olv {
namespace {

// Runs on one of mpv's threads: it only wakes the SDL loop.
void wakeLoop(void* data)
{
    SDL_Event event{};
    event.type = *static_cast<const uint32_t*>(data);
    SDL_PushEvent(&event);
}

} // namespace

MpvVideoPlayer::MpvVideoPlayer(const Files& files, EventLoop& loop, MpvSettings settings)
    : files_(files), loop_(loop), settings_(std::move(settings))
{
    const Uint32 type = SDL_RegisterEvents(1);
    wakeupEvent_ = type == static_cast<Uint32>(-1) ? 0 : type;
}

MpvVideoPlayer::~MpvVideoPlayer()
{
    if (handle_ != nullptr) {
        mpv_terminate_destroy(handle_);
    }
}

bool MpvVideoPlayer::play(const std::string& resourceFile, EndHandler onEnded)
{
    if (handle_ != nullptr) {
        return false;
    }
    const auto path = files_.pathFor(resourceFile, Folder::resource);
    if (!path || !files_.canRead(*path)) {
        return false;
    }
    mpv_handle* mpv = mpv_create();
    if (mpv == nullptr) {
        return false;
    }
    mpv_set_option_string(mpv, "fullscreen", settings_.fullScreen ? "yes" : "no");
    mpv_set_option_string(mpv, "osc", "yes");
    mpv_set_option_string(mpv, "input-default-bindings", "yes");
    mpv_set_option_string(mpv, "input-vo-keyboard", "yes");
    mpv_set_option_string(mpv, "force-window", "yes");
    mpv_set_option_string(mpv, "keep-open", "no");
    mpv_set_option_string(mpv, "config", "no"); // the user's mpv.conf does not change the app's player
    for (const auto& [name, value] : settings_.options) {
        mpv_set_option_string(mpv, name.c_str(), value.c_str());
    }
    if (mpv_initialize(mpv) < 0) {
        mpv_terminate_destroy(mpv);
        return false;
    }
    // The path goes to mpv as one argument of the command: never parsed as options.
    const std::string file = path->string();
    const char* command[] = {"loadfile", file.c_str(), nullptr};
    if (mpv_command(mpv, command) < 0) {
        mpv_terminate_destroy(mpv);
        return false;
    }
    handle_ = mpv;
    onEnded_ = std::move(onEnded);
    if (wakeupEvent_ != 0) {
        mpv_set_wakeup_callback(handle_, wakeLoop, &wakeupEvent_);
    }
    return true;
}

void MpvVideoPlayer::handleEvents()
{
    while (handle_ != nullptr) {
        const mpv_event* event = mpv_wait_event(handle_, 0);
        if (event->event_id == MPV_EVENT_NONE) {
            return;
        }
        if (event->event_id == MPV_EVENT_SHUTDOWN) {
            finish(VideoEnd::finished);
        } else if (event->event_id == MPV_EVENT_END_FILE) {
            const auto* end = static_cast<const mpv_event_end_file*>(event->data);
            finish(end->reason == MPV_END_FILE_REASON_ERROR ? VideoEnd::failed : VideoEnd::finished);
        }
    }
}

// The player and its window go; the handler runs on the next turn of the loop.
void MpvVideoPlayer::finish(VideoEnd how)
{
    mpv_set_wakeup_callback(handle_, nullptr, nullptr);
    mpv_terminate_destroy(handle_);
    handle_ = nullptr;
    loop_.post([handler = std::move(onEnded_), how] {
        if (handler) {
            handler(how);
        }
    }, owner_);
    onEnded_ = nullptr;
}

} // namespace olv
