#pragma once

#include "platform/render/affine.h"

#include <SDL.h>

#include <functional>
#include <optional>

namespace olv {

class Text;

// An upright box in output pixels.
struct PixelBox {
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;

    PixelBox unite(const PixelBox& o) const;
    // The whole pixels the box touches.
    SDL_Rect outerPixels() const;
};

// The upright box around the local box (x0, y0)–(x1, y1) carried to output pixels by m.
PixelBox transformedBox(const Affine& m, float x0, float y0, float x1, float y1);

// The size in content units a text takes when drawn (its rasterised block).
using TextExtent = std::function<Point(const Text&)>;

// The output pixels that drawing the object (its children included) can touch, with a
// pixel to spare for smoothed edges and cut to the clip boxes on the way; none when
// nothing of it is drawn. `m` is the object's own transform to output pixels.
std::optional<PixelBox> drawnBounds(const DisplayObject& object, const Affine& m, const TextExtent& textExtent);

} // namespace olv
