#include "platform/render/text_texture_cache.h"

#include "platform/sdl/sdl_color.h"

#include <algorithm>
#include <cmath>

namespace olv {

namespace {

uint32_t packRgb(Color c)
{
    const SDL_Color s = toSdlColor(c);
    return static_cast<uint32_t>(s.r) << 16 | static_cast<uint32_t>(s.g) << 8 | s.b;
}

// The smallest box holding every pixel of the surface that is not wholly clear.
SDL_Rect inkedBox(const SDL_Surface& surface)
{
    int left = surface.w;
    int right = -1;
    int top = surface.h;
    int bottom = -1;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface.pixels) +
                                                            static_cast<std::ptrdiff_t>(y) * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            if ((row[x] & surface.format->Amask) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    return right < 0 ? SDL_Rect{} : SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

// A texture of the box's pixels of a 32-bit surface.
TexturePtr textureOfBox(SDL_Renderer* renderer, const SDL_Surface& surface, const SDL_Rect& box)
{
    auto* first = static_cast<uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(box.y) * surface.pitch +
                  static_cast<std::ptrdiff_t>(box.x) * 4;
    SurfacePtr part(SDL_CreateRGBSurfaceWithFormatFrom(first, box.w, box.h, 32, surface.pitch, surface.format->format));
    return TexturePtr(part ? SDL_CreateTextureFromSurface(renderer, part.get()) : nullptr);
}

} // namespace

const TextTextureCache::Entry* TextTextureCache::get(SDL_Renderer* renderer, const SdlTextEngine& engine,
                                                     const Text& text, float pixelsPerUnit)
{
    Key key{text.text(), text.style().font, text.style().size, text.wrapWidth(), text.maxLines(), text.maxHeight(), text.align(), packRgb(text.color),
            pixelsPerUnit};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Entry entry;
        Color opaque = text.color;
        opaque.a = 1.0f; // opacity is applied when drawing
        SurfacePtr surface = engine.rasterize(text.style(), text.layout(), text.align(), opaque, pixelsPerUnit);
        if (surface && surface->format->BytesPerPixel == 4 && SDL_LockSurface(surface.get()) == 0) {
            entry.pixelWidth = surface->w;
            entry.pixelHeight = surface->h;
            entry.ink = inkedBox(*surface);
            if (!SDL_RectEmpty(&entry.ink)) {
                entry.texture = textureOfBox(renderer, *surface, entry.ink);
            }
            SDL_UnlockSurface(surface.get());
            if (entry.texture) {
                SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
            }
        }
        it = entries_.emplace(std::move(key), std::move(entry)).first;
    }
    it->second.lastUsedFrame = frame_;
    return it->second.pixelWidth > 0 ? &it->second : nullptr;
}

void TextTextureCache::endFrame()
{
    ++frame_;
    std::erase_if(entries_, [this](const auto& e) { return frame_ - e.second.lastUsedFrame > keepUnusedFrames; });
}

} // namespace olv
