#include "platform/render/renderer.h"

#include "platform/display/group.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/sprite.h"
#include "platform/display/text.h"
#include "platform/render/draw_primitives.h"
#include "platform/render/shape_outline.h"

#include <algorithm>
#include <cmath>

namespace olv {

namespace {

const Color placeholderFill = rgb255(220, 220, 220);
const Color placeholderCross = rgb255(150, 150, 150);

} // namespace

Renderer::Renderer(RenderTarget& target, const SdlTextEngine& text, ImageStore& images)
    : target_(target), text_(text), images_(images)
{
}

void Renderer::draw(const Stage& stage)
{
    SDL_Renderer* r = target_.sdlRenderer();
    if (r == nullptr) {
        return;
    }
    const Viewport vp = target_.viewport();
    pixelsPerUnit_ = vp.pixelsPerUnit;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_RenderSetClipRect(r, nullptr);
    const SDL_Rect content{static_cast<int>(std::lround(vp.x)), static_cast<int>(std::lround(vp.y)),
                           static_cast<int>(std::lround(vp.width)), static_cast<int>(std::lround(vp.height))};
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(r, &outputWidth, &outputHeight);
    if (content.x > 0 || content.y > 0 || content.w < outputWidth || content.h < outputHeight) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255); // the letterbox bars
        SDL_RenderClear(r);
    }
    SDL_SetRenderDrawColor(r, 255, 255, 255, 255); // the display default background
    SDL_RenderFillRect(r, &content);
    SDL_RenderSetClipRect(r, &content);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);

    drawObject(stage.root(), Affine::scaleAndMove(vp.pixelsPerUnit, vp.x, vp.y), 1.0f);

    texts_.endFrame();
    target_.present();
}

void Renderer::drawObject(const DisplayObject& object, const Affine& parent, float parentAlpha)
{
    const float alpha = parentAlpha * std::clamp(object.alpha, 0.0f, 1.0f);
    if (!object.isVisible || alpha <= 0.0f) {
        return;
    }
    const Affine m = parent.then(localTransform(object));
    if (const auto* group = dynamic_cast<const Group*>(&object)) {
        if (group->clip) {
            drawClipped(*group, *group->clip, m, alpha);
            return;
        }
        for (const DisplayObjectPtr& child : group->children()) {
            drawObject(*child, m, alpha);
        }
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

// The children inside the clip box (its upright bounding box when rotated) and the clip in force.
void Renderer::drawClipped(const Group& group, const ClipBox& clip, const Affine& m, float alpha)
{
    SDL_Renderer* r = target_.sdlRenderer();
    const Point corners[] = {m.apply({0.0f, 0.0f}), m.apply({clip.width, 0.0f}), m.apply({0.0f, clip.height}),
                             m.apply({clip.width, clip.height})};
    float x0 = corners[0].x;
    float y0 = corners[0].y;
    float x1 = x0;
    float y1 = y0;
    for (const Point& c : corners) {
        x0 = std::min(x0, c.x);
        y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x);
        y1 = std::max(y1, c.y);
    }
    const int left = static_cast<int>(std::lround(x0));
    const int top = static_cast<int>(std::lround(y0));
    SDL_Rect box{left, top, static_cast<int>(std::lround(x1)) - left, static_cast<int>(std::lround(y1)) - top};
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

void Renderer::drawRect(const Rect& rect, const Affine& m, float alpha)
{
    SDL_Renderer* r = target_.sdlRenderer();
    const float w = rect.width();
    const float h = rect.height();
    const float radius = std::clamp(rect.cornerRadius, 0.0f, std::min(w, h) / 2.0f);
    const int segments = cornerSegments(radius, pixelsPerUnit_);
    if (!rect.gradient && radius == 0.0f && m.isUprightBox()) {
        const SDL_Color c = toSdlColor(rect.fill, alpha);
        const Point p = m.apply({0.0f, 0.0f});
        const SDL_FRect box{p.x, p.y, w * m.a, h * m.d};
        SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
        // An opaque fill needs no blending, which the software renderer does per pixel.
        SDL_SetRenderDrawBlendMode(r, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderFillRectF(r, &box);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    } else {
        const Color top = rect.gradient ? rect.gradient->top : rect.fill;
        const Color bottom = rect.gradient ? rect.gradient->bottom : rect.fill;
        fillConvex(r, m, roundedBoxOutline(w, h, radius, 0.0f, segments), top, bottom, h, alpha);
    }
    if (rect.strokeWidth > 0.0f) {
        // The stroke lies on the edge: half inside, half outside.
        const float half = rect.strokeWidth / 2.0f;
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
        it = imageTextures_.emplace(image.surface.get(), std::move(texture)).first;
    }
    return it->second.get();
}

void Renderer::drawImage(const Image& image, const Affine& m, float alpha)
{
    const LoadedImage* loaded = images_.get(image.file());
    SDL_Texture* texture = loaded ? textureFor(*loaded) : nullptr;
    if (texture == nullptr) {
        drawPlaceholder(image.width(), image.height(), m, alpha);
        return;
    }
    const int tw = loaded->surface->w;
    const int th = loaded->surface->h;
    drawTexture(target_.sdlRenderer(), texture, SDL_Rect{0, 0, tw, th}, tw, th, m, image.width(), image.height(),
                toSdlColor(image.tint, alpha));
}

void Renderer::drawSprite(const Sprite& sprite, const Affine& m, float alpha)
{
    const LoadedImage* loaded = images_.get(sprite.sheet().file);
    SDL_Texture* texture = loaded ? textureFor(*loaded) : nullptr;
    if (texture == nullptr) {
        drawPlaceholder(sprite.width(), sprite.height(), m, alpha);
        return;
    }
    const int frames = std::max(1, sprite.sheet().frameCount);
    const int tw = loaded->surface->w;
    const int th = loaded->surface->h;
    const int frameWidth = tw / frames;
    const SDL_Rect source{(sprite.frame() - 1) * frameWidth, 0, frameWidth, th};
    drawTexture(target_.sdlRenderer(), texture, source, tw, th, m, sprite.width(), sprite.height(),
                toSdlColor(white, alpha));
}

void Renderer::drawText(const Text& text, const Affine& m, float alpha)
{
    const TextTextureCache::Entry* entry = texts_.get(target_.sdlRenderer(), text_, text, pixelsPerUnit_);
    if (entry == nullptr) {
        return;
    }
    const float w = static_cast<float>(entry->pixelWidth) / pixelsPerUnit_;
    const float h = static_cast<float>(entry->pixelHeight) / pixelsPerUnit_;
    drawTexture(target_.sdlRenderer(), entry->texture.get(), SDL_Rect{0, 0, entry->pixelWidth, entry->pixelHeight},
                entry->pixelWidth, entry->pixelHeight, m, w, h, toSdlColor(Color{1, 1, 1, text.color.a}, alpha));
}

void Renderer::drawPlaceholder(float w, float h, const Affine& m, float alpha)
{
    SDL_Renderer* r = target_.sdlRenderer();
    fillConvex(r, m, roundedBoxOutline(w, h, 0.0f, 0.0f, 0), placeholderFill, placeholderFill, h, alpha);
    const SDL_Color cross = toSdlColor(placeholderCross, alpha);
    drawLine(r, m, {0.0f, 0.0f}, {w, h}, cross);
    drawLine(r, m, {w, 0.0f}, {0.0f, h}, cross);
}

} // namespace olv
