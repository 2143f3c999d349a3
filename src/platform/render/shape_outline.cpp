/*
 * Builds box outlines as point lists for filling and stroking, and chooses how finely their
 * corners are divided.
 */
#include "platform/render/shape_outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace olv {

std::vector<Point> roundedBoxOutline(float w, float h, float radius, float inset, int segments)
{
    const float r0 = std::clamp(radius, 0.0f, std::min(w, h) / 2.0f);
    // Radius and edge shift together, so the arc centres stay put: radius 10 with inset 2 gives r
    // 8 and centre 2 + 8 = 10. An inset beyond the radius collapses the arc into equal points, and
    // the count stays the same.
    const float r = r0 > 0.0f ? std::max(0.0f, r0 - inset) : 0.0f;
    const float left = inset;
    const float top = inset;
    const float right = w - inset;
    const float bottom = h - inset;
    // Corner centres and the angle at which each arc starts (screen y points down).
    const Point centres[4] = {{left + r, top + r}, {right - r, top + r}, {right - r, bottom - r}, {left + r, bottom - r}};
    const double startAngles[4] = {std::numbers::pi, 1.5 * std::numbers::pi, 0.0, 0.5 * std::numbers::pi};
    std::vector<Point> points;
    points.reserve(static_cast<std::size_t>(4 * (segments + 1)));
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= segments; ++i) {
            // Without segments the division would be zero by zero.
            const double angle = startAngles[corner] + (segments == 0 ? 0.0 : 0.5 * std::numbers::pi * i / segments);
            points.push_back({centres[corner].x + r * static_cast<float>(std::cos(angle)),
                              centres[corner].y + r * static_cast<float>(std::sin(angle))});
        }
    }
    return points;
}

int cornerSegments(float radius, float pixelsPerUnit)
{
    if (radius <= 0.0f) {
        return 0;
    }
    // One segment per two pixels of radius: 10 units at 2 pixels per unit give 10 segments.
    return std::clamp(static_cast<int>(std::ceil(radius * pixelsPerUnit / 2.0f)), 2, 16);
}

} // namespace olv
