#pragma once

#include "platform/device/window_scale.h"
#include "platform/sdl/sdl_libraries.h"

namespace olv {

// The usable bounds of the first display, where a new window opens, as SDL reports them.
// Holds SDL's video open while it lives.
class SdlUsableScreen final : public UsableScreen {
public:
    SdlUsableScreen() : libraries_(true) {}

    std::optional<PixelSize> usableSize() const override;

private:
    SdlLibraries libraries_;
};

} // namespace olv
