#pragma once

#include "platform/display/color.h"
#include "platform/display/text_engine.h"
#include "platform/files/files.h"
#include "platform/sdl/sdl_handles.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace olv {

class Hyphenation;

// Fonts through SDL_ttf. Texts are measured with the font opened at its size in
// device pixels (size ÷ content scale), so a layout in content units is the same
// wherever it is drawn; they are rasterised at the pixel density of the output
// they are drawn to, so they stay sharp at any scale. Long words are hyphenated by
// the German patterns in the resource folder, read when a word first needs them.
class SdlTextEngine final : public TextEngine {
public:
    // contentScale: content units per device pixel.
    SdlTextEngine(const Files& files, float contentScale);

    TextLayout layout(const TextStyle& style, std::string_view text, float wrapWidth) const override;

    // The lines of a layout as one image at `pixelsPerUnit` output pixels per content
    // unit, each line aligned inside the block. Null when there is nothing to draw.
    SurfacePtr rasterize(const TextStyle& style, const TextLayout& layout, TextAlign align, Color color,
                         float pixelsPerUnit) const;

private:
    // The open font for a registered name at a pixel size; null when its file cannot be opened.
    TTF_Font* font(const std::string& name, int pixelSize) const;
    // The bytes of a font file, read on first use; null when it cannot be read.
    const std::string* fontData(const std::string& fileName) const;
    static int pixelSizeFor(float size, float pixelsPerUnit);

    const Files& files_;
    float contentScale_;
    const Hyphenation* hyphenation_; // null when the resource folder has no path for it
    // Declared before the fonts, which read from it until they are closed.
    mutable std::map<std::string, std::optional<std::string>> fontData_;
    mutable std::map<std::pair<std::string, int>, FontPtr> fonts_;
    mutable std::set<std::string> traced_; // names and files already reported once
};

} // namespace olv
