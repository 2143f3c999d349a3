/*
 * Derives the content area from the device profile and fits such an area into an output. The
 * device kind fixes the width, the screen's pixel aspect gives the height, and letterbox then
 * finds scale and position.
 */
#include "platform/device/content_area.h"

#include <algorithm>
#include <cmath>

namespace olv {

bool usesTabletContentWidth(const DeviceProfile& profile)
{
    if (profile.platformName != "Android") {
        return profile.modelName.find("iPad") != std::string::npos;
    }
    if (profile.isSimulator || !profile.androidDisplayInches) {
        return false;
    }
    const DisplayInches& inches = *profile.androidDisplayInches;
    constexpr double tolerance = 1e-9; // a reported 7.1 in computed as 7.1000000001 is still 7.1
    // A display of 5.34 by 7.12 in has a diagonal of 8.9 and counts as a tablet; 2.55 by 4.53
    // gives about 5.2 and does not.
    return std::hypot(inches.width, inches.height) > 7.1 + tolerance;
}

ContentArea contentAreaFor(const DeviceProfile& profile)
{
    // Ordering the sides gives the same area for portrait and landscape sizes.
    const int shortSide = std::min(profile.screenPixelWidth, profile.screenPixelHeight);
    const int longSide = std::max(profile.screenPixelWidth, profile.screenPixelHeight);
    const float width = usesTabletContentWidth(profile) ? tabletContentWidth : phoneContentWidth;
    if (shortSide <= 0) {
        return ContentArea{width, width * 1.5f, 1.0f}; // no screen size reported: a 2:3 screen at 1:1
    }
    // A phone screen of 750 by 1334 gives 320 * 1334 / 750, about 569.2 units; starting in double
    // avoids integer division.
    const double height = static_cast<double>(width) * longSide / shortSide;
    return ContentArea{width, static_cast<float>(height), width / static_cast<float>(shortSide)};
}

Viewport letterbox(const ContentArea& area, int outputWidth, int outputHeight)
{
    if (area.width <= 0.0f || area.height <= 0.0f || outputWidth <= 0 || outputHeight <= 0) {
        return Viewport{0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
    }
    // The smaller ratio lets both sides fit: 320 by 480 in an 800 by 960 output gives min(2.5, 2)
    // = 2, a width of 640 and a left edge at 80.
    const float ppu = std::min(static_cast<float>(outputWidth) / area.width,
                               static_cast<float>(outputHeight) / area.height);
    const float w = area.width * ppu;
    const float h = area.height * ppu;
    return Viewport{(static_cast<float>(outputWidth) - w) / 2.0f, 0.0f, ppu, w, h};
}

} // namespace olv
