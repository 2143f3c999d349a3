#pragma once

#include "platform/sdl/sdl_handles.h"

#include <SDL.h>

#include <cstddef>
#include <vector>

namespace olv {

// Images drawn upright and smaller than their pixels, kept scaled to their drawn pixel
// size. The software renderer scales a texture anew on every copy, which for a few
// large pictures is most of a frame; a copy at the drawn size is a plain blit. Scaled
// once, linearly, and reused while the size holds. A size that differs by more than the
// one pixel that rounding at a scroll offset gives drops the image's copies. The copies
// together hold at most `pixelBudget` pixels (a page's pictures fit, so scrolling back
// finds them); beyond it the least recently drawn go first.
class ScaledImageCache {
public:
    static constexpr std::size_t pixelBudget = 2 * 1024 * 1024; // 8 MiB of 32-bit pixels

    // The surface's copy at w × h pixels, made on first use; nullptr when it cannot be
    // made (the caller then copies the full texture scaled).
    SDL_Texture* at(SDL_Renderer* renderer, const SDL_Surface* surface, int w, int h);

    // Drops the surface's copies (its image was released).
    void drop(const SDL_Surface* surface);

    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        const SDL_Surface* surface;
        int w;
        int h;
        TexturePtr texture;
    };

    static TexturePtr scaled(SDL_Renderer* renderer, const SDL_Surface* surface, int w, int h);
    std::size_t pixelsHeld() const;

    std::vector<Entry> entries_; // the most recently drawn last
};

} // namespace olv
