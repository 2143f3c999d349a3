/*
 * Creates a texture when its depth is first asked for and reuses it while the size stays the same.
 */
#include "platform/render/layer_textures.h"

namespace olv {

SDL_Texture* LayerTextures::at(SDL_Renderer* renderer, std::size_t depth, int width, int height)
{
    if (width != width_ || height != height_) {
        // Drops the textures of all depths, so pointers returned earlier must not be used after a
        // size change.
        textures_.clear();
        width_ = width;
        height_ = height;
    }
    if (textures_.size() <= depth) {
        textures_.resize(depth + 1);
    }
    TexturePtr& texture = textures_[depth];
    if (!texture) {
        texture.reset(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height));
        if (texture) {
            SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
        }
    }
    return texture.get();
}

} // namespace olv
