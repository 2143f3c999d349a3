#pragma once

#include "platform/device/device_profile.h"
#include "platform/display/stage.h"

namespace olv {

inline constexpr float phoneContentWidth = 320.0f;
inline constexpr float tabletContentWidth = 768.0f;

// The content-area tablet test: an iOS model containing "iPad", or Android outside
// the simulator with a display diagonal above 7.1 in. Android without a reported
// display size counts as a phone.
bool usesTabletContentWidth(const DeviceProfile& profile);

// Content width 320 or 768; the height follows the screen's pixel aspect (not rounded);
// the scale is content units per device pixel.
ContentArea contentAreaFor(const DeviceProfile& profile);

// Where the content area lies in an output of the given pixel size: scaled uniformly
// so that all of it is visible, centred horizontally, at the top.
struct Viewport {
    float x = 0.0f; // left edge in output pixels
    float y = 0.0f; // top edge in output pixels
    float pixelsPerUnit = 1.0f;
    float width = 0.0f;  // in output pixels
    float height = 0.0f; // in output pixels
};

Viewport letterbox(const ContentArea& area, int outputWidth, int outputHeight);

} // namespace olv
