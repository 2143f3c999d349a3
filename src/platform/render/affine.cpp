/*
 * Builds the matrix from an object's coordinates to its parent's, and multiplies matrices so that
 * a chain of parents becomes one.
 */
#include "platform/render/affine.h"

#include "platform/display/group.h"

#include <cmath>
#include <numbers>

namespace olv {

Affine Affine::then(const Affine& inner) const
{
    return Affine{a * inner.a + c * inner.b,         b * inner.a + d * inner.b,
                  a * inner.c + c * inner.d,         b * inner.c + d * inner.d,
                  a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

Affine localTransform(const DisplayObject& object)
{
    const bool isGroup = dynamic_cast<const Group*>(&object) != nullptr;
    const float ax = isGroup ? 0.0f : object.anchorX * object.width();
    const float ay = isGroup ? 0.0f : object.anchorY * object.height();
    float cs = 1.0f;
    float sn = 0.0f;
    if (object.rotation != 0.0f) {
        const double r = object.rotation * std::numbers::pi / 180.0;
        cs = static_cast<float>(std::cos(r));
        sn = static_cast<float>(std::sin(r));
    }
    Affine m{cs * object.xScale, sn * object.xScale, -sn * object.yScale, cs * object.yScale, 0.0f, 0.0f};
    // The translation is solved so that the anchor lands exactly on (x, y) after scaling and
    // turning. With width 100, anchorX 0.5, xScale 2, x 300 and no rotation, tx is 300 - 2 * 50 =
    // 200.
    m.tx = object.x - (m.a * ax + m.c * ay);
    m.ty = object.y - (m.b * ax + m.d * ay);
    return m;
}

} // namespace olv
