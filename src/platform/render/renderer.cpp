/*
 * Draws one frame by walking the stage's tree depth first, handing each object its parent's matrix
 * and opacity and turning shapes, images and texts into SDL calls. The clip set on the SDL
 * renderer is shared state: helpers read it to skip or narrow work, and whoever changes it puts
 * the old one back. Values of the frame, such as the pixel density, are set at its start and read
 * all the way down. Textures are cached between frames, those of images under the address of their
 * surface.
 */
#include "platform/render/renderer.h"

#include "platform/display/group.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/sprite.h"
#include "platform/display/text.h"
#include "platform/render/draw_primitives.h"
#include "platform/render/drawn_bounds.h"
#include "platform/render/screen_cover.h"
#include "platform/render/shape_outline.h"

#include <algorithm>
#include <cmath>

namespace olv {

namespace {

const Color placeholderFill = rgb255(220, 220, 220);
const Color placeholderCross = rgb255(150, 150, 150);

// Counts direct children only: a child group counts as one, even when everything inside it is
// hidden. With one child or none there is no overlap between siblings, so no layer is needed at
// this level; a lone child group decides for itself with the opacity passed on.
std::size_t visibleChildCount(const Group& group)
{
    return static_cast<std::size_t>(std::ranges::count_if(
        group.children(), [](const DisplayObjectPtr& child) { return child->isVisible && child->alpha > 0.0f; }));
}

} // namespace

Renderer::Renderer(RenderTarget& target, const SdlTextEngine& text, ImageStore& images)
    : target_(target), text_(text), images_(images)
{
    // Both caches are keyed by the surface's address. Once a surface is freed, a new image may get
    // the same address and would then be drawn with the old picture, so the textures must go when
    // the surface goes.
    images_.setReleaseListener([this](const SDL_Surface* surface) {
        imageTextures_.erase(surface);
        scaledImages_.drop(surface);
    });
}

Renderer::~Renderer()
{
    // The listener captures `this`, so it must not stay in the store after the renderer is gone.
    // The store therefore has to be alive at this point.
    images_.setReleaseListener(nullptr);
}

void Renderer::draw(const Stage& stage)
{
    SDL_Renderer* r = target_.sdlRenderer();
    if (r == nullptr) {
        return;
    }
    const Viewport vp = target_.viewport();
    // The helpers below read these two members, so both must be set before the first object is
    // drawn.
    pixelsPerUnit_ = vp.pixelsPerUnit;
    software_ = isSoftwareRenderer(r);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    // The previous frame ended with its content clip in force, which would cut off the fills below
    // if the viewport has changed since.
    SDL_RenderSetClipRect(r, nullptr);
    const SDL_Rect content{static_cast<int>(std::lround(vp.x)), static_cast<int>(std::lround(vp.y)),
                           static_cast<int>(std::lround(vp.width)), static_cast<int>(std::lround(vp.height))};
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(r, &outputWidth, &outputHeight);
    // Content of 800 x 600 at y 100 in an output of 800 x 800 leaves bars above and below; content
    // that fills the output skips the clear.
    if (content.x > 0 || content.y > 0 || content.w < outputWidth || content.h < outputHeight) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255); // the letterbox bars
        SDL_RenderClear(r);
    }
    SDL_SetRenderDrawColor(r, 255, 255, 255, 255); // the display default background
    SDL_RenderFillRect(r, &content);
    SDL_RenderSetClipRect(r, &content);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);

    const Affine screen = Affine::scaleAndMove(vp.pixelsPerUnit, vp.x, vp.y);
    // Only the root is searched for a cover. The path starts with the root and is passed
    // completely while the root is drawn, so the native layer, which lies on top, is drawn in
    // full.
    coverPath_ = screenCoverPath(stage.root(), screen, content);
    coverPathDone_ = 0;
    drawObject(stage.root(), screen, 1.0f);
    drawObject(stage.nativeLayer(), screen, 1.0f);

    // Runs after both trees, when the texts drawn in this frame have been marked as used and no
    // entry pointer is held any more.
    texts_.endFrame();
    target_.present();
}

void Renderer::drawObject(const DisplayObject& object, const Affine& parent, float parentAlpha)
{
    if (coverPathDone_ < coverPath_.size()) {
        if (&object != coverPath_[coverPathDone_]) {
            return; // beneath the object that hides the screen
        }
        // For the path root, page, rect: the page's earlier siblings are skipped, the page
        // matches, its children before the rect are skipped, and the rect brings the count to 3.
        // From then on the test above is off and everything later is drawn.
        ++coverPathDone_;
    }
    // Opacities multiply, so 0.5 inside 0.5 gives 0.25. The clamp keeps a value above 1 from
    // undoing a parent's fade.
    const float alpha = parentAlpha * std::clamp(object.alpha, 0.0f, 1.0f);
    if (!object.isVisible || alpha <= 0.0f) {
        return;
    }
    // Takes the object's own units to output pixels; the drawing methods place their box from (0,
    // 0) to (width, height) in those units.
    const Affine m = parent.then(localTransform(object));
    // Groups are handled before the clip test, since their children are tested one by one. An
    // object of a type not listed here draws nothing.
    if (const auto* group = dynamic_cast<const Group*>(&object)) {
        if (alpha < 1.0f && visibleChildCount(*group) > 1) {
            drawLayered(*group, m, alpha);
        } else {
            drawChildren(*group, m, alpha);
        }
    } else if (liesOutsideClip(object, m)) {
        return; // nothing of it would show; a text off screen is not even rasterised
    } else if (const auto* rect = dynamic_cast<const Rect*>(&object)) {
        drawRect(*rect, m, alpha);
    } else if (const auto* text = dynamic_cast<const Text*>(&object)) {
        drawText(*text, m, alpha);
    } else if (const auto* image = dynamic_cast<const Image*>(&object)) {
        drawImage(*image, m, alpha);
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        drawSprite(*sprite, m, alpha);
    }
}

void Renderer::drawChildren(const Group& group, const Affine& m, float alpha)
{
    if (group.clip) {
        // Also reached from drawLayered, where the clip in force is the layer's box, so a faded
        // group with a clip box is cut in the same way.
        drawClipped(group, *group.clip, m, alpha);
        return;
    }
    for (const DisplayObjectPtr& child : group.children()) {
        drawObject(*child, m, alpha);
    }
}

// A faded group is composed at full opacity first and the result faded, so its children
// do not show through each other. The layer starts as a copy of what lies below: the
// opaque layer faded over that backdrop is exactly the group's picture at its opacity,
// with nothing but the standard blend mode (every SDL renderer has it; the software one
// has no premultiplied blending), and an opaque layer blends fast in software.
void Renderer::drawLayered(const Group& group, const Affine& m, float alpha)
{
    SDL_Renderer* r = target_.sdlRenderer();
    SDL_Rect clip{};
    SDL_RenderGetClipRect(r, &clip);
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(r, &outputWidth, &outputHeight);
    // SDL reports an empty rectangle when no clip is set; the whole output then counts as the
    // clip.
    if (SDL_RectEmpty(&clip)) {
        clip = SDL_Rect{0, 0, outputWidth, outputHeight};
    }
    const auto bounds = drawnBounds(group, m, [this](const Text& text) { return textExtent(text); });
    // The box is cut to the clip, so no more pixels are read back and copied than can show. A
    // group without bounds, or wholly outside the clip, ends here.
    SDL_Rect box = bounds ? bounds->outerPixels() : SDL_Rect{};
    if (!bounds || SDL_IntersectRect(&clip, &box, &box) == SDL_FALSE) {
        return;
    }
    // The layer is asked for at the size of the output, so the children keep their matrix and the
    // same box serves in both targets. Each nesting depth asks for its own layer; siblings can
    // share one, as the first is copied down before the next begins.
    SDL_Texture* layer = layers_.at(r, layerDepth_, outputWidth, outputHeight);
    if (layer == nullptr || !copyBackdrop(box, layer)) {
        drawChildren(group, m, alpha); // no layers here: each child fades on its own
        return;
    }
    SDL_Texture* below = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, layer);
    SDL_RenderSetClipRect(r, &box);
    ++layerDepth_;
    drawChildren(group, m, 1.0f);
    --layerDepth_;
    SDL_SetRenderTarget(r, below);
    // SDL resets the clip when a texture becomes the target, as happens here when returning to an
    // outer layer, so it is set again.
    SDL_RenderSetClipRect(r, &clip);
    // With backdrop 100 and a child of value 200 at half opacity, the layer holds 150. Fading the
    // layer by 0.5 gives 125, the same as the child drawn directly at 0.25.
    SDL_SetTextureAlphaMod(layer, toSdlColor(white, alpha).a);
    SDL_RenderCopy(r, layer, &box, &box);
}

// Reads the box of the current target into the same box of the layer.
bool Renderer::copyBackdrop(const SDL_Rect& box, SDL_Texture* layer)
{
    // One uint32_t per pixel without row padding, hence the pitch of four bytes times the width.
    // The read must come before the caller switches targets, or it would read the layer itself.
    backdrop_.resize(static_cast<std::size_t>(box.w) * static_cast<std::size_t>(box.h));
    const int pitch = box.w * 4;
    return SDL_RenderReadPixels(target_.sdlRenderer(), &box, LayerTextures::format, backdrop_.data(), pitch) == 0 &&
           SDL_UpdateTexture(layer, &box, backdrop_.data(), pitch) == 0;
}

Point Renderer::textExtent(const Text& text)
{
    // Measuring rasterises the text through the same cache that drawText uses, so drawing it
    // afterwards finds the entry ready. At 2 pixels per unit, 90 pixels count as 45 units.
    const TextTextureCache::Entry* entry = texts_.get(target_.sdlRenderer(), text_, text, pixelsPerUnit_);
    if (entry == nullptr) {
        return {0.0f, 0.0f};
    }
    return {static_cast<float>(entry->pixelWidth) / pixelsPerUnit_,
            static_cast<float>(entry->pixelHeight) / pixelsPerUnit_};
}

// Whether an upright shape, text or image lies wholly outside the clip in force, with
// room for smoothed edges, strokes and a text's glyphs beyond its layout box.
bool Renderer::liesOutsideClip(const DisplayObject& object, const Affine& m) const
{
    // The box test is made for upright objects only; a rotated one is always drawn and left to
    // SDL's clip.
    if (!m.isUprightBox()) {
        return false;
    }
    SDL_Rect clip{};
    SDL_RenderGetClipRect(target_.sdlRenderer(), &clip);
    if (SDL_RectEmpty(&clip)) {
        return false;
    }
    float width = object.width();
    float room = 2.0f;
    if (const auto* rect = dynamic_cast<const Rect*>(&object)) {
        // A stroke reaches only half its width outwards, so this is generous: width 4 at 2 pixels
        // per unit gives 2 + 8 = 10 pixels of room, where the stroke needs 4.
        room += rect->strokeWidth * pixelsPerUnit_;
    } else if (const auto* text = dynamic_cast<const Text*>(&object)) {
        // The layout may be wider than the text's own width, so the larger of the two is tested.
        width = std::max(width, text->wrapWidth());
        room += text->height() * pixelsPerUnit_ / 2.0f;
    }
    const PixelBox box = transformedBox(m, 0.0f, 0.0f, width, object.height());
    return box.x1 + room < static_cast<float>(clip.x) || box.y1 + room < static_cast<float>(clip.y) ||
           box.x0 - room > static_cast<float>(clip.x + clip.w) || box.y0 - room > static_cast<float>(clip.y + clip.h);
}

// The children inside the clip box (its upright bounding box when rotated) and the clip in force.
void Renderer::drawClipped(const Group& group, const ClipBox& clip, const Affine& m, float alpha)
{
    SDL_Renderer* r = target_.sdlRenderer();
    const PixelBox clipBox = transformedBox(m, 0.0f, 0.0f, clip.width, clip.height);
    // The edges are rounded, not the size, so boxes that share an edge also share it in pixels:
    // 10.4 to 20.6 becomes 10 to 21, a width of 11.
    const int left = static_cast<int>(std::lround(clipBox.x0));
    const int top = static_cast<int>(std::lround(clipBox.y0));
    SDL_Rect box{left, top, static_cast<int>(std::lround(clipBox.x1)) - left,
                 static_cast<int>(std::lround(clipBox.y1)) - top};
    // Asked separately because the rectangle alone does not tell whether clipping was on; the end
    // of the method needs to know whether to restore a clip or switch clipping off.
    const bool hadClip = SDL_RenderIsClipEnabled(r) == SDL_TRUE;
    SDL_Rect previous{};
    SDL_RenderGetClipRect(r, &previous);
    if (hadClip && SDL_IntersectRect(&previous, &box, &box) == SDL_FALSE) {
        return; // nothing of it can show
    }
    if (box.w <= 0 || box.h <= 0) {
        return;
    }
    SDL_RenderSetClipRect(r, &box);
    for (const DisplayObjectPtr& child : group.children()) {
        drawObject(*child, m, alpha);
    }
    SDL_RenderSetClipRect(r, hadClip ? &previous : nullptr);
}

// Picks the cheapest way that gives the right picture: a plain upright box is filled as whole
// pixels, an upright rounded box in one colour has its own fill, and gradients or rotated shapes
// go through the general polygon fill.
void Renderer::drawRect(const Rect& rect, const Affine& m, float alpha)
{
    SDL_Renderer* r = target_.sdlRenderer();
    const float w = rect.width();
    const float h = rect.height();
    // A radius cannot exceed half the shorter side: 50 on a box of 100 x 40 becomes 20.
    const float radius = std::clamp(rect.cornerRadius, 0.0f, std::min(w, h) / 2.0f);
    const int segments = cornerSegments(radius, pixelsPerUnit_);
    if (!rect.gradient && radius == 0.0f && m.isUprightBox()) {
        const SDL_Rect box = pixelBox(m, w, h);
        const SDL_Color color = toSdlColor(rect.fill, alpha);
        // Returns false without drawing when its tiled fill does not apply, and the ordinary fill
        // takes over.
        if (!translucentFill_.fill(r, box, color)) {
            fillBox(r, box, color);
        }
    } else if (!rect.gradient && radius > 0.0f && m.isUprightBox()) {
        fillRoundedBox(r, m, roundedBoxOutline(w, h, radius, 0.0f, segments), segments, rect.fill, alpha);
    } else {
        const Color top = rect.gradient ? rect.gradient->top : rect.fill;
        const Color bottom = rect.gradient ? rect.gradient->bottom : rect.fill;
        const Edge edge = radius == 0.0f && m.isUprightBox() ? Edge::sharp : Edge::smooth;
        fillConvex(r, m, roundedBoxOutline(w, h, radius, 0.0f, segments), top, bottom, h, alpha, edge);
    }
    if (rect.strokeWidth > 0.0f) {
        // The stroke lies on the edge: half inside, half outside.
        const float half = rect.strokeWidth / 2.0f;
        // A box of 100 x 60 with stroke 4 gets an outer outline of 104 x 64 and an inner one of 96
        // x 56. Both need the same segment count to pair up.
        fillRing(r, m, roundedBoxOutline(w, h, radius, -half, segments), roundedBoxOutline(w, h, radius, half, segments),
                 rect.stroke, alpha);
    }
}

SDL_Texture* Renderer::textureFor(const LoadedImage& image)
{
    auto it = imageTextures_.find(image.surface.get());
    if (it == imageTextures_.end()) {
        TexturePtr texture(SDL_CreateTextureFromSurface(target_.sdlRenderer(), image.surface.get()));
        if (texture) {
            SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        }
        // A failed creation is stored as null too, so it is not tried again on every frame while
        // the surface lives. Callers must handle null.
        it = imageTextures_.emplace(image.surface.get(), std::move(texture)).first;
    }
    return it->second.get();
}

void Renderer::drawImage(const Image& image, const Affine& m, float alpha)
{
    const LoadedImage* loaded = image.exactFile ? images_.getExact(image.file()) : images_.get(image.file());
    if (loaded == nullptr) {
        drawPlaceholder(image.width(), image.height(), m, alpha);
        return;
    }
    SDL_Renderer* r = target_.sdlRenderer();
    const SDL_Color tint = toSdlColor(image.tint, alpha);
    const int tw = loaded->surface->w;
    const int th = loaded->surface->h;
    if (software_ && m.isUprightBox()) {
        // Software scales on every copy: a smaller image is drawn from its copy at the
        // drawn size, and its full-size texture is not even made.
        const SDL_Rect dest = pixelBox(m, image.width(), image.height());
        // Neither side may be larger and at least one must be smaller: 400 x 300 drawn at 200 x
        // 150 qualifies, but at its own size, or at 200 x 400, the full texture is used.
        const bool smaller = dest.w <= tw && dest.h <= th && (dest.w < tw || dest.h < th);
        SDL_Texture* scaled = smaller ? scaledImages_.at(r, loaded->surface.get(), dest.w, dest.h) : nullptr;
        if (scaled != nullptr) {
            drawTexture(r, scaled, SDL_Rect{0, 0, dest.w, dest.h}, dest.w, dest.h, m, image.width(), image.height(),
                        tint);
            return;
        }
    }
    SDL_Texture* texture = textureFor(*loaded);
    if (texture == nullptr) {
        drawPlaceholder(image.width(), image.height(), m, alpha);
        return;
    }
    drawTexture(r, texture, SDL_Rect{0, 0, tw, th}, tw, th, m, image.width(), image.height(), tint);
}

void Renderer::drawSprite(const Sprite& sprite, const Affine& m, float alpha)
{
    const LoadedImage* loaded = images_.get(sprite.sheet().file);
    SDL_Texture* texture = loaded ? textureFor(*loaded) : nullptr;
    if (texture == nullptr) {
        drawPlaceholder(sprite.width(), sprite.height(), m, alpha);
        return;
    }
    // Frames lie side by side in one row and count from 1: in a sheet 400 wide with 4 frames,
    // frame 3 starts at 200. The lower limit of 1 prevents a division by zero.
    const int frames = std::max(1, sprite.sheet().frameCount);
    const int tw = loaded->surface->w;
    const int th = loaded->surface->h;
    const int frameWidth = tw / frames;
    const SDL_Rect source{(sprite.frame() - 1) * frameWidth, 0, frameWidth, th};
    drawTexture(target_.sdlRenderer(), texture, source, tw, th, m, sprite.width(), sprite.height(),
                toSdlColor(white, alpha));
}

// The cached texture already carries the text's colour at full opacity. Its tint is therefore
// white, and the colour's own opacity is applied here together with the inherited one.
void Renderer::drawText(const Text& text, const Affine& m, float alpha)
{
    const TextTextureCache::Entry* entry = texts_.get(target_.sdlRenderer(), text_, text, pixelsPerUnit_);
    if (entry == nullptr || !entry->texture) {
        return;
    }
    // The inked part, at its place in the text's box.
    const SDL_Rect& ink = entry->ink;
    const auto units = [this](int pixels) { return static_cast<float>(pixels) / pixelsPerUnit_; };
    const Affine inked = m.then(Affine{1.0f, 0.0f, 0.0f, 1.0f, units(ink.x), units(ink.y)});
    drawTexture(target_.sdlRenderer(), entry->texture.get(), SDL_Rect{0, 0, ink.w, ink.h}, ink.w, ink.h, inked,
                units(ink.w), units(ink.h), toSdlColor(Color{1, 1, 1, text.color.a}, alpha));
}

void Renderer::drawPlaceholder(float w, float h, const Affine& m, float alpha)
{
    SDL_Renderer* r = target_.sdlRenderer();
    // Zero segments give one point per corner, so the outline is a plain four-cornered box that
    // also works rotated.
    fillConvex(r, m, roundedBoxOutline(w, h, 0.0f, 0.0f, 0), placeholderFill, placeholderFill, h, alpha,
               m.isUprightBox() ? Edge::sharp : Edge::smooth);
    const SDL_Color cross = toSdlColor(placeholderCross, alpha);
    drawLine(r, m, {0.0f, 0.0f}, {w, h}, cross);
    drawLine(r, m, {w, 0.0f}, {0.0f, h}, cross);
}

} // namespace olv
