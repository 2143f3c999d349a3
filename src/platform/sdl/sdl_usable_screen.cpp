/*
 * Asks SDL for the usable area of display 0; no video, a failed query or an empty area gives none.
 */
#include "platform/sdl/sdl_usable_screen.h"

#include <SDL.h>

namespace olv {

std::optional<PixelSize> SdlUsableScreen::usableSize() const
{
    SDL_Rect bounds{};
    if (!libraries_.videoReady() || SDL_GetDisplayUsableBounds(0, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0) {
        return std::nullopt;
    }
    return PixelSize{bounds.w, bounds.h};
}

} // namespace olv
