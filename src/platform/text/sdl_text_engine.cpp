/*
 * Measures and draws wrapped text with SDL_ttf. layout() opens the font at its device-pixel size,
 * wraps by measured widths and scales the results to content units; rasterize() draws those
 * finished lines at another pixel density without wrapping again. Both get fonts through font(),
 * which caches them by file and pixel size and opens new ones from the bytes fontData() holds. The
 * const methods fill these caches without a lock, so calls from several threads must not overlap.
 */
#include "platform/text/sdl_text_engine.h"

#include "platform/sdl/sdl_color.h"
#include "platform/text/font_registry.h"
#include "platform/text/hyphenation.h"
#include "platform/text/word_wrap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace olv {

namespace {

constexpr std::string_view hyphenationFile = "hyphen/hyph_de_DE.dic";

const Hyphenation* hyphenationIn(const Files& files)
{
    const auto path = files.pathFor(hyphenationFile, Folder::resource);
    // The object lives in a process-wide map, so the plain pointer stays valid; its patterns are
    // not read yet.
    return path ? &sharedHyphenation(*path) : nullptr;
}

// A missing font or a failed measurement counts as width 0, so such text fits every line and
// breaks only at mandatory breaks.
int textWidthPx(TTF_Font* font, std::string_view text)
{
    if (font == nullptr || text.empty()) {
        return 0;
    }
    int w = 0;
    int h = 0;
    const std::string s(text);
    return TTF_SizeUTF8(font, s.c_str(), &w, &h) == 0 ? w : 0;
}

} // namespace

// layout() divides by the scale, so zero, negative or NaN becomes 1.
SdlTextEngine::SdlTextEngine(const Files& files, float contentScale)
    : files_(files), contentScale_(contentScale > 0.0f ? contentScale : 1.0f), hyphenation_(hyphenationIn(files))
{
}

int SdlTextEngine::pixelSizeFor(float size, float pixelsPerUnit)
{
    // Size 16 at 1.5 pixels per unit gives 24; 0.3 would round to 0 and is raised to 1.
    return std::max(1, static_cast<int>(std::lround(size * pixelsPerUnit)));
}

TTF_Font* SdlTextEngine::font(const std::string& name, int pixelSize) const
{
    std::optional<std::string_view> file = fontFileFor(name);
    if (!file) {
        if (traced_.insert(name).second) {
            std::fprintf(stderr, "olvapp: unknown font \"%s\", using %s\n", name.c_str(),
                         std::string(fallbackFontName).c_str());
        }
        file = fontFileFor(fallbackFontName);
    }
    // Keyed by file, not by name, so all unknown names share the fallback's open fonts.
    const std::string fileName(*file);
    const auto key = std::make_pair(fileName, pixelSize);
    if (const auto it = fonts_.find(key); it != fonts_.end()) {
        return it->second.get();
    }
    FontPtr opened;
    if (const std::string* data = fontData(fileName)) {
        // The reader frees its RWops with the font; the bytes stay in fontData_.
        opened.reset(TTF_OpenFontRW(SDL_RWFromConstMem(data->data(), static_cast<int>(data->size())), 1, pixelSize));
    }
    if (!opened && traced_.insert(fileName).second) {
        std::fprintf(stderr, "olvapp: cannot open font file %s: %s\n", fileName.c_str(), TTF_GetError());
    }
    TTF_Font* result = opened.get();
    fonts_.emplace(key, std::move(opened)); // a failure is remembered too, so it is tried once
    return result;
}

// Each font file is read whole once, and every size of it opens from those bytes:
// FreeType reads a file in many small pieces, which from memory cost no system call.
const std::string* SdlTextEngine::fontData(const std::string& fileName) const
{
    auto it = fontData_.find(fileName);
    if (it == fontData_.end()) {
        const auto path = files_.pathFor(fileName, Folder::resource);
        std::optional<std::string> data = path ? files_.readAll(*path) : std::nullopt;
        // SDL takes the size as an int, so a larger file is treated like an unreadable one. The
        // empty optional is stored as well, which prevents a second read.
        if (data && (data->empty() || data->size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))) {
            data.reset();
        }
        it = fontData_.emplace(fileName, std::move(data)).first;
    }
    // Map nodes do not move, so the pointer survives later insertions; the open fonts rely on
    // that.
    return it->second ? &*it->second : nullptr;
}

TextLayout SdlTextEngine::layout(const TextStyle& style, std::string_view text, float wrapWidth) const
{
    // With 0.5 units per pixel this is 2: a size of 16 opens at 32 pixels, and a run 100 pixels
    // wide measures 50 units.
    const float pixelsPerUnit = 1.0f / contentScale_;
    TTF_Font* f = font(style.font, pixelSizeFor(style.size, pixelsPerUnit));
    const auto measure = [&](std::string_view s) { return static_cast<float>(textWidthPx(f, s)) * contentScale_; };

    TextLayout result;
    result.lineHeight = f != nullptr ? static_cast<float>(TTF_FontLineSkip(f)) * contentScale_ : style.size;
    setLaidLines(result, wrapText(text, wrapWidth, measure, hyphenation_), wrapWidth, measure);
    return result;
}

SurfacePtr SdlTextEngine::rasterize(const TextStyle& style, const TextLayout& layout, TextAlign align, Color color,
                                    float pixelsPerUnit) const
{
    TTF_Font* f = font(style.font, pixelSizeFor(style.size, pixelsPerUnit));
    if (f == nullptr || layout.lines.empty() || pixelsPerUnit <= 0.0f) {
        return nullptr;
    }
    std::vector<SurfacePtr> rendered;
    // Glyph widths do not scale exactly with the font size, so the scaled layout width is only a
    // start and the block grows to its widest rendered line.
    int blockWidth = static_cast<int>(std::ceil(layout.width * pixelsPerUnit));
    for (const std::string& line : layout.lines) {
        // An empty line keeps a null entry, so the index still gives each line its row. The alpha
        // of `color` is not applied here.
        rendered.emplace_back(line.empty() ? nullptr : TTF_RenderUTF8_Blended(f, line.c_str(), toSdlColor(Color{color.r, color.g, color.b, 1.0f})));
        if (rendered.back()) {
            blockWidth = std::max(blockWidth, rendered.back()->w);
        }
    }
    const int lineSkip = TTF_FontLineSkip(f);
    const int blockHeight = lineSkip * static_cast<int>(layout.lines.size());
    if (blockWidth <= 0 || blockHeight <= 0) {
        return nullptr;
    }
    SurfacePtr block(SDL_CreateRGBSurfaceWithFormat(0, blockWidth, blockHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!block) {
        return nullptr;
    }
    SDL_FillRect(block.get(), nullptr, SDL_MapRGBA(block->format, 0, 0, 0, 0));
    for (std::size_t i = 0; i < rendered.size(); ++i) {
        SDL_Surface* line = rendered[i].get();
        if (line == nullptr) {
            continue;
        }
        const int free = blockWidth - line->w;
        // In a block 100 wide, a line of 60 leaves 40 free: x is 0, 20 or 40.
        const int x = align == TextAlign::left ? 0 : align == TextAlign::center ? free / 2 : free;
        SDL_Rect at{x, static_cast<int>(i) * lineSkip, line->w, line->h};
        // Copies colour and alpha unchanged; blending onto the transparent block would mix black
        // into the soft glyph edges.
        SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(line, nullptr, block.get(), &at);
    }
    return block;
}

} // namespace olv
