#include "platform/render/draw_primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace olv {

namespace {

// Every filled and stroked edge gets a rim this wide in output pixels, centred on the
// edge, over which the opacity falls to 0. An edge on a pixel boundary stays crisp: the
// pixel centres either side lie on the rim's two borders.
constexpr float rimPixels = 1.0f;

SDL_Vertex vertex(const Affine& m, Point p, SDL_Color color, SDL_FPoint uv = {0.0f, 0.0f})
{
    const Point q = m.apply(p);
    return SDL_Vertex{{q.x, q.y}, color, uv};
}

SDL_Vertex at(Point p, SDL_Color color) { return SDL_Vertex{{p.x, p.y}, color, {0.0f, 0.0f}}; }

Point plus(Point a, Point b, float f = 1.0f) { return {a.x + b.x * f, a.y + b.y * f}; }

float distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

SDL_Color transparent(SDL_Color c) { return SDL_Color{c.r, c.g, c.b, 0}; }

Color mix(Color a, Color b, float t)
{
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

std::vector<Point> inOutput(const Affine& m, const std::vector<Point>& outline)
{
    std::vector<Point> points;
    points.reserve(outline.size());
    for (const Point& p : outline) {
        points.push_back(m.apply(p));
    }
    return points;
}

// Twice the signed area: positive when the outline runs clockwise on screen (y down).
float signedArea(const std::vector<Point>& points)
{
    float sum = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point& p = points[i];
        const Point& q = points[(i + 1) % points.size()];
        sum += p.x * q.y - q.x * p.y;
    }
    return sum;
}

// The unit normal of the edge from `from` to `to`, pointing out of an outline that runs
// in the direction `sign` gives (1 clockwise, -1 counter-clockwise).
Point edgeNormal(Point from, Point to, float sign)
{
    const float length = distance(from, to);
    return {sign * (to.y - from.y) / length, sign * (from.x - to.x) / length};
}

// For each point of a convex outline in output pixels, the shift that moves it half a
// rim outwards along the corner's mitre. Repeated points (corners of radius 0) take the
// corner of their distinct neighbours.
std::vector<Point> halfRimShifts(const std::vector<Point>& points)
{
    constexpr float same = 1e-4f;
    const std::size_t n = points.size();
    std::vector<Point> shifts(n, Point{0.0f, 0.0f});
    const float area = signedArea(points);
    if (std::abs(area) < same) {
        return shifts;
    }
    const float sign = area > 0.0f ? 1.0f : -1.0f;
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t before = (i + n - 1) % n;
        while (before != i && distance(points[before], points[i]) < same) {
            before = (before + n - 1) % n;
        }
        std::size_t after = (i + 1) % n;
        while (after != i && distance(points[after], points[i]) < same) {
            after = (after + 1) % n;
        }
        if (before == i || after == i) {
            continue;
        }
        const Point n1 = edgeNormal(points[before], points[i], sign);
        const Point n2 = edgeNormal(points[i], points[after], sign);
        const Point sum{n1.x + n2.x, n1.y + n2.y};
        const float sumLength = std::hypot(sum.x, sum.y);
        if (sumLength < same) {
            continue;
        }
        const Point mitre{sum.x / sumLength, sum.y / sumLength};
        // A mitre is as long as the offset over the cosine of half the corner; limited at sharp corners.
        const float cosine = std::max(0.25f, mitre.x * n1.x + mitre.y * n1.y);
        const float length = rimPixels / 2.0f / cosine;
        shifts[i] = {mitre.x * length, mitre.y * length};
    }
    return shifts;
}

// Triangles between two closed rows of vertices with the same number of points.
void appendBand(std::vector<int>& indices, int firstRow, int secondRow, int n)
{
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        indices.insert(indices.end(), {firstRow + i, secondRow + i, secondRow + j, firstRow + i, secondRow + j,
                                       firstRow + j});
    }
}

void drawGeometry(SDL_Renderer* r, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices)
{
    SDL_RenderGeometry(r, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// The nearest pixel boundary: half-way values go down, so a box whose edge lies exactly
// between two pixels does not grow into the second.
float onPixelBoundary(float v) { return std::ceil(v - 0.5f); }

} // namespace

SDL_Rect pixelBox(const Affine& m, float w, float h)
{
    const Point from = m.apply({0.0f, 0.0f});
    const Point to = m.apply({w, h});
    const int x0 = static_cast<int>(onPixelBoundary(from.x));
    const int y0 = static_cast<int>(onPixelBoundary(from.y));
    // A box thinner than a pixel still shows as a line one pixel wide.
    const int x1 = std::max(static_cast<int>(onPixelBoundary(to.x)), w > 0.0f ? x0 + 1 : x0);
    const int y1 = std::max(static_cast<int>(onPixelBoundary(to.y)), h > 0.0f ? y0 + 1 : y0);
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

void fillBox(SDL_Renderer* r, const SDL_Rect& box, SDL_Color color)
{
    if (box.w <= 0 || box.h <= 0) {
        return;
    }
    SDL_SetRenderDrawColor(r, color.r, color.g, color.b, color.a);
    // An opaque fill needs no blending, which the software renderer does per pixel.
    SDL_SetRenderDrawBlendMode(r, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderFillRect(r, &box);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

namespace {

// The inside of an upright rounded box, given by its solid outline (output pixels,
// `segments` + 1 points a corner, clockwise from the top-left corner): a cross of
// boxes on whole pixels, filled as rects, and the four corners and the slivers along
// the edges as small triangles. The pieces meet on whole pixels, so none is drawn
// twice. False when the box is small: then a fan serves.
bool fillRoundedInside(SDL_Renderer* r, const std::vector<Point>& solid, int segments, SDL_Color color)
{
    const std::size_t perCorner = static_cast<std::size_t>(segments) + 1;
    if (segments < 1 || solid.size() != 4 * perCorner) {
        return false;
    }
    const auto first = [&](int corner) { return solid[static_cast<std::size_t>(corner) * perCorner]; };
    const auto last = [&](int corner) { return solid[static_cast<std::size_t>(corner) * perCorner + perCorner - 1]; };
    const float left = first(0).x;
    const float top = last(0).y;
    const float right = last(1).x;
    const float bottom = last(2).y;
    constexpr float smallestArea = 64.0f * 64.0f; // below it a fan is as cheap
    if ((right - left) * (bottom - top) < smallestArea) {
        return false;
    }
    // The cross's inner corners, on whole pixels inside the arcs' ends.
    const float xA = std::ceil(std::max(last(0).x, first(3).x));
    const float xB = std::floor(std::min(first(1).x, last(2).x));
    const float yA = std::ceil(std::max(first(0).y, last(1).y));
    const float yB = std::floor(std::min(last(3).y, first(2).y));
    const float iLeft = std::ceil(left);
    const float iRight = std::floor(right);
    const float iTop = std::ceil(top);
    const float iBottom = std::floor(bottom);
    if (!(iLeft <= xA && xA < xB && xB <= iRight && iTop <= yA && yA < yB && yB <= iBottom)) {
        return false;
    }
    const auto box = [](float x0, float y0, float x1, float y1) {
        return SDL_Rect{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                        static_cast<int>(y1 - y0)};
    };
    const SDL_Rect cross[3] = {box(iLeft, yA, iRight, yB), box(xA, iTop, xB, yA), box(xA, yB, xB, iBottom)};
    for (const SDL_Rect& part : cross) {
        if (part.w > 0 && part.h > 0) {
            fillBox(r, part, color);
        }
    }
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    const auto fan = [&](Point centre, const std::vector<Point>& chain) {
        const int base = static_cast<int>(vertices.size());
        vertices.push_back(at(centre, color));
        for (const Point& p : chain) {
            vertices.push_back(at(p, color));
        }
        for (int i = 1; i < static_cast<int>(chain.size()); ++i) {
            indices.insert(indices.end(), {base, base + i, base + i + 1});
        }
    };
    // Each corner from the cross's inner corner, over the arc and the bits of edge beside it.
    const Point inner[4] = {{xA, yA}, {xB, yA}, {xB, yB}, {xA, yB}};
    const Point before[4] = {{left, yA}, {xB, top}, {right, yB}, {xA, bottom}};
    const Point after[4] = {{xA, top}, {right, yA}, {xB, bottom}, {left, yB}};
    for (int corner = 0; corner < 4; ++corner) {
        std::vector<Point> chain{before[corner]};
        chain.insert(chain.end(), solid.begin() + static_cast<std::ptrdiff_t>(corner * perCorner),
                     solid.begin() + static_cast<std::ptrdiff_t>((corner + 1) * perCorner));
        chain.push_back(after[corner]);
        fan(inner[corner], chain);
    }
    // The slivers between the edges and the cross's whole pixels.
    fan({iLeft, yA}, {{left, yA}, {left, yB}, {iLeft, yB}});
    fan({right, yA}, {{iRight, yA}, {iRight, yB}, {right, yB}});
    fan({xA, top}, {{xB, top}, {xB, iTop}, {xA, iTop}});
    fan({xA, iBottom}, {{xB, iBottom}, {xB, bottom}, {xA, bottom}});
    SDL_SetRenderDrawBlendMode(r, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    drawGeometry(r, vertices, indices);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    return true;
}

// fillConvex; with `roundedSegments` above 0 the outline is an upright rounded box's,
// whose inside is drawn mostly as rects when it is large.
void fillShape(SDL_Renderer* r, const Affine& m, const std::vector<Point>& outline, Color top, Color bottom,
               float height, float alpha, Edge edge, int roundedSegments)
{
    if (outline.size() < 3) {
        return;
    }
    const auto colorAt = [&](float y) {
        const float t = height > 0.0f ? std::clamp(y / height, 0.0f, 1.0f) : 0.0f;
        return toSdlColor(mix(top, bottom, t), alpha);
    };
    std::vector<Point> points = inOutput(m, outline);
    if (edge == Edge::sharp) {
        for (Point& p : points) {
            p = {onPixelBoundary(p.x), onPixelBoundary(p.y)};
        }
    }
    const std::vector<Point> shifts =
        edge == Edge::smooth ? halfRimShifts(points) : std::vector<Point>(points.size(), Point{0.0f, 0.0f});
    Point centre{0.0f, 0.0f};
    for (const Point& p : outline) {
        centre.x += p.x;
        centre.y += p.y;
    }
    centre.x /= static_cast<float>(outline.size());
    centre.y /= static_cast<float>(outline.size());

    // The centre, the solid outline half a rim inside the edge, the clear one half a rim outside.
    const int n = static_cast<int>(outline.size());
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(outline.size() * 2 + 1);
    vertices.push_back(vertex(m, centre, colorAt(centre.y)));
    for (int i = 0; i < n; ++i) {
        vertices.push_back(at(plus(points[i], shifts[i], -1.0f), colorAt(outline[i].y)));
    }
    for (int i = 0; i < n; ++i) {
        vertices.push_back(at(plus(points[i], shifts[i]), transparent(colorAt(outline[i].y))));
    }
    std::vector<int> inside;
    inside.reserve(outline.size() * 3);
    for (int i = 0; i < n; ++i) {
        inside.insert(inside.end(), {0, 1 + i, 1 + (i + 1) % n});
    }
    std::vector<int> rim;
    if (edge == Edge::smooth) {
        rim.reserve(outline.size() * 6);
        appendBand(rim, 1, 1 + n, n);
    }
    // An opaque inside needs no blending, which the software renderer does per triangle
    // through a copy of its bounding box. Inside and rim share their edge's vertices, so
    // no pixel is drawn by both.
    std::vector<Point> solid;
    if (roundedSegments > 0) {
        solid.reserve(outline.size());
        for (int i = 0; i < n; ++i) {
            solid.push_back(plus(points[i], shifts[i], -1.0f));
        }
    }
    if (roundedSegments == 0 || !fillRoundedInside(r, solid, roundedSegments, vertices[1].color)) {
        const bool opaque = std::all_of(vertices.begin(), vertices.begin() + 1 + n,
                                        [](const SDL_Vertex& v) { return v.color.a == 255; });
        SDL_SetRenderDrawBlendMode(r, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        drawGeometry(r, vertices, inside);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    }
    if (!rim.empty()) {
        drawGeometry(r, vertices, rim);
    }
}

} // namespace

void fillConvex(SDL_Renderer* r, const Affine& m, const std::vector<Point>& outline, Color top, Color bottom,
                float height, float alpha, Edge edge)
{
    fillShape(r, m, outline, top, bottom, height, alpha, edge, 0);
}

void fillRoundedBox(SDL_Renderer* r, const Affine& m, const std::vector<Point>& outline, int segments, Color color,
                    float alpha)
{
    fillShape(r, m, outline, color, color, 0.0f, alpha, Edge::smooth, segments);
}

void fillRing(SDL_Renderer* r, const Affine& m, const std::vector<Point>& outer, const std::vector<Point>& inner,
              Color color, float alpha)
{
    if (outer.size() != inner.size() || outer.size() < 3) {
        return;
    }
    const std::vector<Point> outerPoints = inOutput(m, outer);
    const std::vector<Point> innerPoints = inOutput(m, inner);
    const std::vector<Point> outerShifts = halfRimShifts(outerPoints);
    const std::vector<Point> innerShifts = halfRimShifts(innerPoints);
    const SDL_Color solid = toSdlColor(color, alpha);
    const int n = static_cast<int>(outer.size());
    // Four rows: clear outside the outer edge, solid inside it, solid outside the inner
    // edge, clear inside it. A ring thinner than the rim keeps one solid row in its
    // middle, fainter as it gets thinner.
    std::vector<SDL_Vertex> vertices(outer.size() * 4);
    for (int i = 0; i < n; ++i) {
        const Point o = outerPoints[i];
        const Point in = innerPoints[i];
        const float width = distance(o, in);
        SDL_Color c = solid;
        Point solidOuter = plus(o, outerShifts[i], -1.0f);
        Point solidInner = plus(in, innerShifts[i]);
        if (width < rimPixels) {
            c.a = static_cast<Uint8>(std::lround(solid.a * width / rimPixels));
            solidOuter = solidInner = Point{(o.x + in.x) / 2.0f, (o.y + in.y) / 2.0f};
        }
        vertices[i] = at(plus(o, outerShifts[i]), transparent(c));
        vertices[n + i] = at(solidOuter, c);
        vertices[2 * n + i] = at(solidInner, c);
        vertices[3 * n + i] = at(plus(in, innerShifts[i], -1.0f), transparent(c));
    }
    std::vector<int> indices;
    indices.reserve(outer.size() * 18);
    appendBand(indices, 0, n, n);
    appendBand(indices, n, 2 * n, n);
    appendBand(indices, 2 * n, 3 * n, n);
    drawGeometry(r, vertices, indices);
}

void drawTexture(SDL_Renderer* r, SDL_Texture* texture, const SDL_Rect& source, int textureWidth,
                 int textureHeight, const Affine& m, float w, float h, SDL_Color modulate)
{
    SDL_SetTextureColorMod(texture, modulate.r, modulate.g, modulate.b);
    SDL_SetTextureAlphaMod(texture, modulate.a);
    if (m.isUprightBox()) {
        const SDL_Rect dest = pixelBox(m, w, h);
        SDL_RenderCopy(r, texture, &source, &dest);
        return;
    }
    const float xLength = std::hypot(m.a, m.b);
    const float yLength = std::hypot(m.c, m.d);
    if (std::abs(m.a * m.c + m.b * m.d) <= 1e-4f * xLength * yLength) {
        // Turned (and perhaps mirrored), not sheared: a rotated copy, which every renderer
        // filters as the texture asks (linear), the software one included.
        const Point centre = m.apply({w / 2.0f, h / 2.0f});
        const float dw = w * xLength;
        const float dh = h * yLength;
        const SDL_FRect dest{centre.x - dw / 2.0f, centre.y - dh / 2.0f, dw, dh};
        const double degrees = std::atan2(m.b, m.a) * 180.0 / std::numbers::pi;
        const bool mirrored = m.a * m.d - m.b * m.c < 0.0f;
        SDL_RenderCopyExF(r, texture, &source, &dest, degrees, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        return;
    }
    // Sheared: two textured triangles, coloured through the vertices.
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

bool isSoftwareRenderer(SDL_Renderer* r)
{
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void drawLine(SDL_Renderer* r, const Affine& m, Point from, Point to, SDL_Color color)
{
    const Point a = m.apply(from);
    const Point b = m.apply(to);
    SDL_SetRenderDrawColor(r, color.r, color.g, color.b, color.a);
    SDL_RenderDrawLineF(r, a.x, a.y, b.x, b.y);
}

} // namespace olv
