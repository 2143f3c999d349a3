#pragma once

#include "platform/display/display_object.h"

#include <vector>

namespace olv {

// The outline of a w × h box with corners of radius `radius`, clockwise from the
// top-left corner's arc, moved inwards by `inset` (outwards when negative). Every
// corner has `segments` + 1 points, so outlines of one box with the same segment
// count pair up point by point, which a stroke ring relies on. Square boxes stay
// square at every inset.
std::vector<Point> roundedBoxOutline(float w, float h, float radius, float inset, int segments);

// Segments per corner arc for a radius drawn at a pixel density.
int cornerSegments(float radius, float pixelsPerUnit);

} // namespace olv
