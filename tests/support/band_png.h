#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <filesystem>
#include <vector>

namespace olv::test {

// Writes a PNG of vertical bands of exact colours, each `bandWidth` × `height` pixels,
// creating the folders on the way. True when written.
inline bool writeBandsPng(const std::filesystem::path& file, const std::vector<std::array<Uint8, 3>>& bands,
                          int bandWidth, int height)
{
    std::filesystem::create_directories(file.parent_path());
    const int width = bandWidth * static_cast<int>(bands.size());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return false;
    }
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const SDL_Rect band{static_cast<int>(i) * bandWidth, 0, bandWidth, height};
        SDL_FillRect(surface, &band, SDL_MapRGBA(surface->format, bands[i][0], bands[i][1], bands[i][2], 255));
    }
    const bool written = IMG_SavePNG(surface, file.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    return written;
}

} // namespace olv::test
