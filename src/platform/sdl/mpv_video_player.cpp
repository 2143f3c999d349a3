/*
 * Drives one libmpv playback at a time, with handle_ set exactly while one runs. play() checks the
 * file, opens the library on first use, configures an mpv instance and starts the file. mpv's
 * threads then push an SDL event, the loop answers with handleEvents(), and an end event leads to
 * finish(), which destroys the instance and posts the end handler.
 */
#include "platform/sdl/mpv_video_player.h"

#include <SDL.h>

#include <cstdio>

namespace olv {
namespace {

// Runs on one of mpv's threads: it only wakes the SDL loop.
void wakeLoop(void* data)
{
    // SDL_PushEvent may be called from any thread, whereas mpv's own functions must not be called
    // from this callback.
    SDL_Event event{};
    event.type = *static_cast<const uint32_t*>(data);
    SDL_PushEvent(&event);
}

} // namespace

MpvVideoPlayer::MpvVideoPlayer(const Files& files, EventLoop& loop, MpvSettings settings)
    : files_(files), loop_(loop), settings_(std::move(settings))
{
    // SDL returns the highest Uint32 when no event types are left; 0 stands for that here.
    const Uint32 type = SDL_RegisterEvents(1);
    wakeupEvent_ = type == static_cast<Uint32>(-1) ? 0 : type;
}

MpvVideoPlayer::~MpvVideoPlayer()
{
    // A film still playing is cut off without its end handler being called.
    if (handle_ != nullptr) {
        library_->functions().terminateDestroy(handle_);
    }
}

const MpvFunctions* MpvVideoPlayer::functions()
{
    // A failure is remembered, so later calls neither try again nor repeat the message.
    if (!library_ && !libraryFailed_) {
        std::string error;
        library_ = MpvLibrary::load(settings_.library, error);
        libraryFailed_ = !library_;
        if (libraryFailed_) {
            std::fprintf(stderr, "olvapp: the film cannot play: %s\n", error.c_str());
        }
    }
    return library_ ? &library_->functions() : nullptr;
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
    const MpvFunctions* f = functions();
    if (f == nullptr) {
        return false;
    }
    mpv_handle* mpv = f->create();
    if (mpv == nullptr) {
        return false;
    }
    f->setOptionString(mpv, "fullscreen", settings_.fullScreen ? "yes" : "no");
    f->setOptionString(mpv, "osc", "yes");
    f->setOptionString(mpv, "input-default-bindings", "yes");
    f->setOptionString(mpv, "input-vo-keyboard", "yes");
    f->setOptionString(mpv, "force-window", "yes");
    f->setOptionString(mpv, "keep-open", "no");
    f->setOptionString(mpv, "config", "no"); // the user's mpv.conf does not change the app's player
    // Set after the defaults above, so an option of the same name replaces them.
    for (const auto& [name, value] : settings_.options) {
        f->setOptionString(mpv, name.c_str(), value.c_str());
    }
    if (f->initialize(mpv) < 0) {
        f->terminateDestroy(mpv);
        return false;
    }
    // The path goes to mpv as one argument of the command: never parsed as options.
    const std::string file = path->string();
    const char* command[] = {"loadfile", file.c_str(), nullptr};
    // Success means the command was accepted, not that the file opened; a file mpv cannot play is
    // reported later by an end event.
    if (f->command(mpv, command) < 0) {
        f->terminateDestroy(mpv);
        return false;
    }
    handle_ = mpv;
    onEnded_ = std::move(onEnded);
    if (wakeupEvent_ != 0) {
        // mpv keeps the address of wakeupEvent_, so the member must stay in place until the
        // instance is destroyed.
        f->setWakeupCallback(handle_, wakeLoop, &wakeupEvent_);
    }
    return true;
}

void MpvVideoPlayer::handleEvents()
{
    while (handle_ != nullptr) {
        // A timeout of 0 returns at once. The event belongs to mpv and is gone after finish(), so
        // its reason is read first.
        const mpv_event* event = library_->functions().waitEvent(handle_, 0);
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
    const MpvFunctions& f = library_->functions();
    f.setWakeupCallback(handle_, nullptr, nullptr);
    f.terminateDestroy(handle_);
    // Null before the handler runs, so the handler may start the next film with play(). It also
    // ends the loop in handleEvents().
    handle_ = nullptr;
    loop_.post([handler = std::move(onEnded_), how] {
        if (handler) {
            handler(how);
        }
    }, owner_);
    // A moved-from std::function has no specified content, so it is emptied explicitly.
    onEnded_ = nullptr;
}

} // namespace olv
