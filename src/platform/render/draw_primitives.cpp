#include "platform/render/draw_primitives.h"

#include <algorithm>
#include <cmath>

namespace olv {

namespace {

SDL_Vertex vertex(const Affine& m, Point p, SDL_Color color, SDL_FPoint uv = {0.0f, 0.0f})
{
    const Point q = m.apply(p);
    return SDL_Vertex{{q.x, q.y}, color, uv};
}

Color mix(Color a, Color b, float t)
{
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace

void fillConvex(SDL_Renderer* r, const Affine& m, const std::vector<Point>& outline, Color top, Color bottom,
                float height, float alpha)
{
    if (outline.size() < 3) {
        return;
    }
    const auto colorAt = [&](float y) {
        const float t = height > 0.0f ? std::clamp(y / height, 0.0f, 1.0f) : 0.0f;
        return toSdlColor(mix(top, bottom, t), alpha);
    };
    Point centre{0.0f, 0.0f};
    for (const Point& p : outline) {
        centre.x += p.x;
        centre.y += p.y;
    }
    centre.x /= static_cast<float>(outline.size());
    centre.y /= static_cast<float>(outline.size());

    std::vector<SDL_Vertex> vertices;
    vertices.reserve(outline.size() + 1);
    vertices.push_back(vertex(m, centre, colorAt(centre.y)));
    for (const Point& p : outline) {
        vertices.push_back(vertex(m, p, colorAt(p.y)));
    }
    std::vector<int> indices;
    indices.reserve(outline.size() * 3);
    const int n = static_cast<int>(outline.size());
    for (int i = 0; i < n; ++i) {
        indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % n});
    }
    SDL_RenderGeometry(r, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void fillRing(SDL_Renderer* r, const Affine& m, const std::vector<Point>& outer, const std::vector<Point>& inner,
              Color color, float alpha)
{
    if (outer.size() != inner.size() || outer.size() < 3) {
        return;
    }
    const SDL_Color c = toSdlColor(color, alpha);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(outer.size() * 2);
    for (std::size_t i = 0; i < outer.size(); ++i) {
        vertices.push_back(vertex(m, outer[i], c));
        vertices.push_back(vertex(m, inner[i], c));
    }
    std::vector<int> indices;
    const int n = static_cast<int>(outer.size());
    for (int i = 0; i < n; ++i) {
        const int o0 = 2 * i;
        const int i0 = 2 * i + 1;
        const int o1 = 2 * ((i + 1) % n);
        const int i1 = o1 + 1;
        indices.insert(indices.end(), {o0, o1, i0, i0, o1, i1});
    }
    SDL_RenderGeometry(r, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void drawTexture(SDL_Renderer* r, SDL_Texture* texture, const SDL_Rect& source, int textureWidth,
                 int textureHeight, const Affine& m, float w, float h, SDL_Color modulate)
{
    if (m.isUprightBox()) {
        const Point p = m.apply({0.0f, 0.0f});
        const SDL_FRect dest{p.x, p.y, w * m.a, h * m.d};
        SDL_SetTextureColorMod(texture, modulate.r, modulate.g, modulate.b);
        SDL_SetTextureAlphaMod(texture, modulate.a);
        SDL_RenderCopyF(r, texture, &source, &dest);
        return;
    }
    // Rotated or mirrored: two textured triangles, coloured through the vertices.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const float u0 = static_cast<float>(source.x) / static_cast<float>(textureWidth);
    const float v0 = static_cast<float>(source.y) / static_cast<float>(textureHeight);
    const float u1 = static_cast<float>(source.x + source.w) / static_cast<float>(textureWidth);
    const float v1 = static_cast<float>(source.y + source.h) / static_cast<float>(textureHeight);
    const SDL_Vertex vertices[4] = {vertex(m, {0, 0}, modulate, {u0, v0}), vertex(m, {w, 0}, modulate, {u1, v0}),
                                    vertex(m, {w, h}, modulate, {u1, v1}), vertex(m, {0, h}, modulate, {u0, v1})};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, texture, vertices, 4, indices, 6);
}

void drawLine(SDL_Renderer* r, const Affine& m, Point from, Point to, SDL_Color color)
{
    const Point a = m.apply(from);
    const Point b = m.apply(to);
    SDL_SetRenderDrawColor(r, color.r, color.g, color.b, color.a);
    SDL_RenderDrawLineF(r, a.x, a.y, b.x, b.y);
}

} // namespace olv
