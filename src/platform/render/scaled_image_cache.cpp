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
    std::erase_if(entries_, [&](const Entry& e) {
        return e.surface == surface && (std::abs(e.w - w) > 1 || std::abs(e.h - h) > 1);
    });
    TexturePtr texture = scaled(renderer, surface, w, h);
    if (!texture) {
        return nullptr;
    }
    if (entries_.size() >= capacity) {
        entries_.erase(entries_.begin());
    }
    entries_.push_back(Entry{surface, w, h, std::move(texture)});
    return entries_.back().texture.get();
}

void ScaledImageCache::drop(const SDL_Surface* surface)
{
    std::erase_if(entries_, [&](const Entry& e) { return e.surface == surface; });
}

TexturePtr ScaledImageCache::scaled(SDL_Renderer* renderer, const SDL_Surface* surface, int w, int h)
{
    SurfacePtr source(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(surface), SDL_PIXELFORMAT_ARGB8888, 0));
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!source || !target || SDL_SoftStretchLinear(source.get(), nullptr, target.get(), nullptr) != 0) {
        return nullptr;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, target.get()));
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    }
    return texture;
}

} // namespace olv
