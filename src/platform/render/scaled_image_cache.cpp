/*
 * Finds or makes a copy of a surface at an exact pixel size and keeps the copies ordered by last
 * use. A hit moves to the back of the list; a miss first clears the surface's outdated sizes, then
 * scales, stores and trims from the front. The renderer is not part of the match, so one cache
 * must serve one renderer.
 */
#include "platform/render/scaled_image_cache.h"

#include <algorithm>
#include <cstdlib>

namespace olv {

SDL_Texture* ScaledImageCache::at(SDL_Renderer* renderer, const SDL_Surface* surface, int w, int h)
{
    const auto same = std::ranges::find_if(
        entries_, [&](const Entry& e) { return e.surface == surface && e.w == w && e.h == h; });
    if (same != entries_.end()) {
        std::rotate(same, same + 1, entries_.end());
        return entries_.back().texture.get();
    }
    // With a copy at 200 x 100, a request for 201 x 100 keeps it, while 203 x 100 drops it.
    std::erase_if(entries_, [&](const Entry& e) {
        return e.surface == surface && (std::abs(e.w - w) > 1 || std::abs(e.h - h) > 1);
    });
    TexturePtr texture = scaled(renderer, surface, w, h);
    if (!texture) {
        return nullptr;
    }
    entries_.push_back(Entry{surface, w, h, std::move(texture)});
    // The newest copy stays even if it alone exceeds the budget, so the pointer returned below is
    // valid. A later call may evict it.
    while (entries_.size() > 1 && pixelsHeld() > pixelBudget) {
        entries_.erase(entries_.begin());
    }
    return entries_.back().texture.get();
}

void ScaledImageCache::drop(const SDL_Surface* surface)
{
    std::erase_if(entries_, [&](const Entry& e) { return e.surface == surface; });
}

std::size_t ScaledImageCache::pixelsHeld() const
{
    std::size_t pixels = 0;
    for (const Entry& e : entries_) {
        pixels += static_cast<std::size_t>(e.w) * static_cast<std::size_t>(e.h);
    }
    return pixels;
}

// A 32-bit surface is scaled as it is; only another format is converted first, since
// converting the whole picture costs more than the scaling.
TexturePtr ScaledImageCache::scaled(SDL_Renderer* renderer, const SDL_Surface* surface, int w, int h)
{
    auto* original = const_cast<SDL_Surface*>(surface); // SDL reads it, but takes no const
    SurfacePtr converted;
    SDL_Surface* source = original;
    if (original->format->BytesPerPixel != 4) {
        converted.reset(SDL_ConvertSurfaceFormat(original, SDL_PIXELFORMAT_ARGB8888, 0));
        source = converted.get();
    }
    // The stretch needs both surfaces in the same format. A failed conversion leaves the source
    // null and ends in the null return below.
    SurfacePtr target(source ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, source->format->format) : nullptr);
    if (!target || SDL_SoftStretchLinear(source, nullptr, target.get(), nullptr) != 0) {
        return nullptr;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, target.get()));
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    }
    return texture;
}

} // namespace olv
