/*
 * Looks texts up by everything listed in the key and rasterises on a miss. Each lookup stamps the
 * entry with the current frame number, which endFrame advances and compares to drop stale entries.
 */
#include "platform/render/text_texture_cache.h"

#include "platform/sdl/sdl_color.h"

#include <algorithm>
#include <cmath>

namespace olv {

namespace {

// Leaves the opacity out, so a text that fades keeps its one texture. Red 255, green 128, blue 0
// pack to 0xFF8000.
uint32_t packRgb(Color c)
{
    const SDL_Color s = toSdlColor(c);
    return static_cast<uint32_t>(s.r) << 16 | static_cast<uint32_t>(s.g) << 8 | s.b;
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
        if (SurfacePtr surface = engine.rasterize(text.style(), text.layout(), text.align(), opaque, pixelsPerUnit)) {
            entry.texture.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
            entry.pixelWidth = surface->w;
            entry.pixelHeight = surface->h;
            if (entry.texture) {
                SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
            }
        }
        // A text that gives no texture is stored as well, so it is not rasterised again on each
        // lookup; the caller gets null.
        it = entries_.emplace(std::move(key), std::move(entry)).first;
    }
    it->second.lastUsedFrame = frame_;
    return it->second.texture ? &it->second : nullptr;
}

void TextTextureCache::endFrame()
{
    ++frame_;
    // An entry last used in frame 10 goes when the counter reaches 311, after 300 frames without
    // use. Pointers from get stay valid until then.
    std::erase_if(entries_, [this](const auto& e) { return frame_ - e.second.lastUsedFrame > keepUnusedFrames; });
}

} // namespace olv
