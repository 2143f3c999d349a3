#pragma once

#include "platform/display/stage.h"
#include "platform/images/image_store.h"
#include "platform/render/affine.h"
#include "platform/render/layer_textures.h"
#include "platform/render/render_target.h"
#include "platform/render/scaled_image_cache.h"
#include "platform/render/text_texture_cache.h"
#include "platform/render/translucent_fill.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/text/sdl_text_engine.h"

#include <cstdint>
#include <map>
#include <vector>

namespace olv {

struct ClipBox;
class Group;
class Image;
class Rect;
class Sprite;
class Text;

// Draws the display tree into a render target: the same code for the window and
// for offscreen surfaces. Opacity multiplies down the tree; a faded group with more
// than one child shown is composed as one layer and faded as a whole. Invisible
// objects and everything in them are skipped, a clipped group shows its children only inside
// its clip box, and the area outside the content area is black.
class Renderer {
public:
    Renderer(RenderTarget& target, const SdlTextEngine& text, ImageStore& images);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws one frame of the stage and presents it.
    void draw(const Stage& stage);

    std::size_t cachedTextCount() const { return texts_.size(); }
    std::size_t scaledImageCount() const { return scaledImages_.size(); }

private:
    void drawObject(const DisplayObject& object, const Affine& parent, float parentAlpha);
    void drawChildren(const Group& group, const Affine& m, float alpha);
    void drawLayered(const Group& group, const Affine& m, float alpha);
    bool copyBackdrop(const SDL_Rect& box, SDL_Texture* layer);
    Point textExtent(const Text& text);
    void drawClipped(const Group& group, const ClipBox& clip, const Affine& m, float alpha);
    void drawRect(const Rect& rect, const Affine& m, float alpha);
    void drawImage(const Image& image, const Affine& m, float alpha);
    void drawSprite(const Sprite& sprite, const Affine& m, float alpha);
    void drawText(const Text& text, const Affine& m, float alpha);
    void drawPlaceholder(float w, float h, const Affine& m, float alpha);
    SDL_Texture* textureFor(const LoadedImage& image);

    RenderTarget& target_;
    const SdlTextEngine& text_;
    ImageStore& images_;
    TextTextureCache texts_;
    std::map<const SDL_Surface*, TexturePtr> imageTextures_;
    ScaledImageCache scaledImages_;
    LayerTextures layers_;
    TranslucentFill translucentFill_;
    std::size_t layerDepth_ = 0;     // faded groups being composed around the current object
    std::vector<uint32_t> backdrop_; // pixels read for a layer, kept to spare allocations
    float pixelsPerUnit_ = 1.0f;     // of the frame being drawn
    bool software_ = false;          // the frame is drawn by the software renderer
    // The way down to the object that hides the whole screen, and how much of it the
    // drawing has passed: until it reaches that object, nothing off the way is drawn.
    std::vector<const DisplayObject*> coverPath_;
    std::size_t coverPathDone_ = 0;
};

} // namespace olv
