#pragma once

#include "platform/sdl/sdl_handles.h"

#include <vector>

namespace olv {

// Translucent boxes on the software renderer, filled by fading an opaque tile of their
// colour over them. SDL blends a translucent fill there one pixel at a time, while an
// opaque surface at a surface alpha has a fast blitter: a full phone screen takes a
// seventh of the time. Other renderers blend fills fast and are left to do so.
class TranslucentFill {
public:
    // Fills the box (output pixels) with the colour at its alpha. False when this is
    // not the way for this renderer or box: the caller fills it as usual.
    bool fill(SDL_Renderer* renderer, const SDL_Rect& box, SDL_Color color);

private:
    static constexpr int tileSize = 256;
    // Below this many pixels a plain blended fill costs less than setting up the tile.
    static constexpr int smallestBox = 64 * 64;

    bool isSoftware(SDL_Renderer* renderer);
    SDL_Texture* tileOf(SDL_Renderer* renderer, SDL_Color color);

    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    TexturePtr tile_;
    SDL_Color tileColor_{0, 0, 0, 0};
    std::vector<Uint32> pixels_;
};

} // namespace olv
