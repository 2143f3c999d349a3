#pragma once

#include "platform/util/shared_library.h"

#include <mpv/client.h>

#include <optional>
#include <string>
#include <utility>

namespace olv {

// The functions of libmpv the video player calls, resolved from the library opened at
// run time: the app links no libmpv, so only a film that plays loads it.
struct MpvFunctions {
    decltype(&mpv_create) create = nullptr;
    decltype(&mpv_set_option_string) setOptionString = nullptr;
    decltype(&mpv_initialize) initialize = nullptr;
    decltype(&mpv_command) command = nullptr;
    decltype(&mpv_wait_event) waitEvent = nullptr;
    decltype(&mpv_set_wakeup_callback) setWakeupCallback = nullptr;
    decltype(&mpv_terminate_destroy) terminateDestroy = nullptr;
};

class MpvLibrary {
public:
    static constexpr const char* soname = "libmpv.so.2";

    // The library `name` (normally `soname`) loaded with every function; none when it is missing or lacks one,
    // and then `error` says why.
    static std::optional<MpvLibrary> load(const std::string& name, std::string& error);

    const MpvFunctions& functions() const { return functions_; }

private:
    explicit MpvLibrary(SharedLibrary library) : library_(std::move(library)) {}

    SharedLibrary library_;
    MpvFunctions functions_;
};

} // namespace olv
