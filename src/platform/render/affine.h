#pragma once

#include "platform/display/display_object.h"

namespace olv {

// A 2D affine transform: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // This transform applied after `inner`.
    Affine then(const Affine& inner) const;
    // Neither rotated nor mirrored: boxes stay boxes.
    bool isUprightBox() const { return b == 0.0f && c == 0.0f && a > 0.0f && d > 0.0f; }

    static Affine scaleAndMove(float scale, float x, float y) { return {scale, 0.0f, 0.0f, scale, x, y}; }
};

// From an object's own content coordinates to its parent's: position, rotation
// (degrees, clockwise), scale, and the anchor (not used by groups).
Affine localTransform(const DisplayObject& object);

} // namespace olv
