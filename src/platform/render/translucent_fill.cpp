/*
 * Fills large translucent boxes on the software renderer by copying a tile of solid colour, with
 * the opacity set on the texture. It returns false, having drawn nothing, when that way does not
 * apply or the tile cannot be made. The tile is kept between calls and refilled only for another
 * colour, so a fade in one colour reuses it.
 */
#include "platform/render/translucent_fill.h"

#include "platform/render/draw_primitives.h"
#include "platform/render/layer_textures.h"

#include <algorithm>

namespace olv {

bool TranslucentFill::fill(SDL_Renderer* renderer, const SDL_Rect& box, SDL_Color color)
{
    if (color.a == 255 || box.w * box.h < smallestBox || !isSoftware(renderer)) {
        return false;
    }
    SDL_Texture* tile = tileOf(renderer, color);
    if (tile == nullptr) {
        return false;
    }
    SDL_SetTextureAlphaMod(tile, color.a);
    // Tile by tile at the tile's own size: a scaled copy would be slow again.
    for (int y = box.y; y < box.y + box.h; y += tileSize) {
        for (int x = box.x; x < box.x + box.w; x += tileSize) {
            // The last column and row are cut to what remains: if tiles were 64 wide, a box of 150
            // would take 64, 64 and 22.
            const int w = std::min(tileSize, box.x + box.w - x);
            const int h = std::min(tileSize, box.y + box.h - y);
            const SDL_Rect source{0, 0, w, h};
            const SDL_Rect dest{x, y, w, h};
            SDL_RenderCopy(renderer, tile, &source, &dest);
        }
    }
    return true;
}

bool TranslucentFill::isSoftware(SDL_Renderer* renderer)
{
    if (renderer != renderer_) {
        renderer_ = renderer;
        // A texture belongs to the renderer that made it, so the tile cannot be carried over. This
        // check must therefore run before tileOf.
        tile_.reset();
        software_ = isSoftwareRenderer(renderer);
    }
    return software_;
}

SDL_Texture* TranslucentFill::tileOf(SDL_Renderer* renderer, SDL_Color color)
{
    if (!tile_) {
        tile_.reset(SDL_CreateTexture(renderer, LayerTextures::format, SDL_TEXTUREACCESS_STATIC, tileSize, tileSize));
        if (!tile_) {
            return nullptr;
        }
        SDL_SetTextureBlendMode(tile_.get(), SDL_BLENDMODE_BLEND);
        tileColor_.a = 0; // nothing in it yet
    }
    // The stored alpha only marks whether the tile has been filled; the requested opacity is not
    // compared.
    if (tileColor_.a == 0 || color.r != tileColor_.r || color.g != tileColor_.g || color.b != tileColor_.b) {
        const SDL_PixelFormatEnum format = static_cast<SDL_PixelFormatEnum>(LayerTextures::format);
        SDL_PixelFormat* pixelFormat = SDL_AllocFormat(format);
        if (pixelFormat == nullptr) {
            return nullptr;
        }
        pixels_.assign(static_cast<std::size_t>(tileSize) * tileSize, SDL_MapRGB(pixelFormat, color.r, color.g, color.b));
        SDL_FreeFormat(pixelFormat);
        if (SDL_UpdateTexture(tile_.get(), nullptr, pixels_.data(), tileSize * 4) != 0) {
            return nullptr;
        }
        // Recorded only after the upload succeeded, so a failed colour is tried again on the next
        // call.
        tileColor_ = SDL_Color{color.r, color.g, color.b, 255};
    }
    return tile_.get();
}

} // namespace olv
