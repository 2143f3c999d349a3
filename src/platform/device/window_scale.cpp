/*
 * Picks a desktop window's scale by trying the listed scales in order and keeping the first whose
 * rounded pixel size fits the usable screen.
 */
#include "platform/device/window_scale.h"

#include <cmath>

namespace olv {

float fittingWindowScale(const ContentArea& area, const UsableScreen& screen)
{
    const std::optional<PixelSize> usable = screen.usableSize();
    if (!usable) {
        return windowScales[0];
    }
    for (float scale : windowScales) {
        const auto width = std::lround(area.width * scale);
        // A 480-unit-high area needs 1000 pixels at scale 2 and 760 at 1.5, so a 900-pixel-high
        // screen rules out 2.
        const auto height = std::lround(area.height * scale) + windowTitleBarAllowance;
        if (width <= usable->width && height <= usable->height) {
            return scale;
        }
    }
    return std::end(windowScales)[-1];
}

} // namespace olv
