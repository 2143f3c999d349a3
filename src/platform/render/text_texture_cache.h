#pragma once

#include "platform/display/text.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/text/sdl_text_engine.h"

#include <cstdint>
#include <map>
#include <string>

namespace olv {

// Rendered texts kept as textures, so a text is rasterised once and not on every
// frame. An entry that no frame has drawn for a while is dropped.
class TextTextureCache {
public:
    struct Entry {
        TexturePtr texture;
        int pixelWidth = 0;
        int pixelHeight = 0;
        uint64_t lastUsedFrame = 0;
    };

    static constexpr uint64_t keepUnusedFrames = 300;

    // The texture of a text at a pixel density; null when there is nothing to draw.
    const Entry* get(SDL_Renderer* renderer, const SdlTextEngine& engine, const Text& text, float pixelsPerUnit);
    // Called after each frame: drops entries unused for `keepUnusedFrames` frames.
    void endFrame();
    std::size_t size() const { return entries_.size(); }

private:
    struct Key {
        std::string text;
        std::string font;
        float size;
        float wrapWidth;
        std::size_t maxLines;
        float maxHeight;
        TextAlign align;
        uint32_t rgb;
        float pixelsPerUnit;
        auto operator<=>(const Key&) const = default;
    };

    std::map<Key, Entry> entries_;
    uint64_t frame_ = 0;
};

} // namespace olv
