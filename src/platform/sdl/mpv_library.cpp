/*
 * Opens the library and looks up each function the player needs, handing out the object only when
 * the whole set was found.
 */
#include "platform/sdl/mpv_library.h"

namespace olv {

std::optional<MpvLibrary> MpvLibrary::load(const std::string& name, std::string& error)
{
    MpvLibrary mpv(SharedLibrary::open(name));
    SharedLibrary& lib = mpv.library_;
    MpvFunctions& f = mpv.functions_;
    // The chain stops at the first failure, so no later lookup runs before error() is read.
    const bool complete = lib.isLoaded() && lib.resolve(f.create, "mpv_create") &&
                          lib.resolve(f.setOptionString, "mpv_set_option_string") &&
                          lib.resolve(f.initialize, "mpv_initialize") && lib.resolve(f.command, "mpv_command") &&
                          lib.resolve(f.waitEvent, "mpv_wait_event") &&
                          lib.resolve(f.setWakeupCallback, "mpv_set_wakeup_callback") &&
                          lib.resolve(f.terminateDestroy, "mpv_terminate_destroy");
    if (!complete) {
        error = lib.error();
        return std::nullopt;
    }
    return mpv;
}

} // namespace olv
