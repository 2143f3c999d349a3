#pragma once

#include "platform/sdl/sdl_handles.h"

#include <vector>

namespace olv {

// Render-target textures of the output's size, one a nesting depth of faded groups,
// kept from frame to frame so a fade allocates nothing after its first frame.
class LayerTextures {
public:
    // Opaque: a layer holds the backdrop with the group drawn over it.
    static constexpr Uint32 format = SDL_PIXELFORMAT_RGB888;

    // The texture for a depth (0 for the outermost layer); null when the renderer
    // cannot draw into textures. Remade when the output's size changed.
    SDL_Texture* at(SDL_Renderer* renderer, std::size_t depth, int width, int height);

private:
    std::vector<TexturePtr> textures_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace olv
