#pragma once

#include "shell/design/design_tokens.h"
#include "shell/device/device_flags.h"

namespace olv {

// Opacities of a button at rest and while pressed.
struct PressOpacity {
    float rest = 0.0f;
    float pressed = 0.0f;
};

// The constants of the navigation bar, chosen once at start by device class; on
// Android the title is left-aligned beside the back button and travels less.
struct NavBarLayout {
    float TitleStartOffsetX = 60.0f;
    int TitleTransitionTime = 300; // ms
    float TitleAnchorX = 0.5f;
    float TitleIndentX = 0.0f;
    float BackButtonWidth = 40.0f;
    PressOpacity BackButtonOpac{.rest = 0.8f, .pressed = 1.0f};
    PressOpacity BackButtonSensorOpac{.rest = 0.0f, .pressed = 0.0f};
    float OverlayButtonWidth = 60.0f;
    float OverlayButtonIconXpos = 25.0f;
    float OverlayButtonIconSize = 30.0f;
    const char* OverlayButtonIconFile = "images/icon_navbar_navoverlay2.png";
    PressOpacity OverlayButtonOpac{.rest = 0.8f, .pressed = 1.0f};
    PressOpacity OverlayButtonSensorOpac{.rest = 0.0f, .pressed = 0.0f};
};

NavBarLayout makeNavBarLayout(const DeviceFlags& device, const DesignTokens& design, float contentWidth);

} // namespace olv
