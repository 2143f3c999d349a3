#pragma once

#include "platform/display/color.h"
#include "platform/display/shapes.h"
#include "platform/render/affine.h"
#include "platform/sdl/sdl_color.h"

#include <SDL.h>

#include <vector>

namespace olv {

// Low-level drawing through an SDL_Renderer; coordinates are object-local and `m`
// maps them to output pixels. Filled and stroked shapes have smoothed edges: a rim of
// one output pixel, centred on the edge, over which the opacity falls to 0.

// Whether a shape's edge is smoothed. Sharp suits upright boxes: their corners are put
// on whole pixels, as pixelBox does.
enum class Edge { smooth, sharp };

// The output pixels an upright w × h box covers. Each edge is rounded to the nearest
// pixel boundary on its own, so boxes that meet in units meet in pixels too, wherever
// scrolling or a fractional pixels-per-unit puts them. A box thinner than a pixel keeps one.
SDL_Rect pixelBox(const Affine& m, float w, float h);

// Whether SDL's software renderer draws: it blends and scales pixel by pixel in plain C,
// so a few costly operations take other paths there.
bool isSoftwareRenderer(SDL_Renderer* r);

// A box of output pixels in one colour.
void fillBox(SDL_Renderer* r, const SDL_Rect& box, SDL_Color color);

// A polygon that is convex around its centroid, filled with one colour or a vertical
// gradient over the local y range [0, height].
void fillConvex(SDL_Renderer* r, const Affine& m, const std::vector<Point>& outline, Color top, Color bottom,
                float height, float alpha, Edge edge = Edge::smooth);

// An upright box with round corners in one colour, its outline from roundedBoxOutline
// with `segments`, drawn as fillConvex does. A large one's inside is drawn as rects on
// whole pixels with the corners as small triangles: the software renderer scans each
// triangle's whole bounding box, so a big fan costs there.
void fillRoundedBox(SDL_Renderer* r, const Affine& m, const std::vector<Point>& outline, int segments, Color color,
                    float alpha);

// The ring between two outlines with the same number of points.
void fillRing(SDL_Renderer* r, const Affine& m, const std::vector<Point>& outer, const std::vector<Point>& inner,
              Color color, float alpha);

// The w × h box of the texture's `source` pixels; `modulate` multiplies its colours.
// Turned boxes are filtered linearly.
void drawTexture(SDL_Renderer* r, SDL_Texture* texture, const SDL_Rect& source, int textureWidth,
                 int textureHeight, const Affine& m, float w, float h, SDL_Color modulate);

void drawLine(SDL_Renderer* r, const Affine& m, Point from, Point to, SDL_Color color);

} // namespace olv
