#pragma once

#include "platform/display/color.h"
#include "platform/display/stage.h"
#include "shell/design/design_tokens.h"
#include "shell/device/device_flags.h"

namespace olv {

// Sizes of the overlay menu in content units, by device class.
struct NavOverlayLayout {
    float bgWidth = 0.0f;  // the panel; its right edge is the screen's right edge
    float bgHeight = 0.0f; // phones: down to the screen's bottom; tablets: follows the list
    float bgShadowWidth = 6.0f;
    float bgShadowOpac = 0.5f;
    float scrollerBottomPadding = 10.0f;
    float titleHeight = 44.0f;
    float logoHeight = 90.0f; // the block of the claim and the logo
    const char* logoFile = "images/logo_navoverlay.png";
    float logoImageWidth = 40.0f;
    float logoImageHeight = 80.0f;
    float titleVertOffset = -5.0f;
    float titleLogoVertOffset = -10.0f;
    float dividerHeight = 18.0f;
    float buttonHeight = 40.0f;
    float iconHeight = 40.0f;
    float buttonLineHight = 1.0f; // two device pixels
    float titleIndent = 50.0f;
    float addInfoIndent = 5.0f;
    float subSensorWidth = 60.0f;
    struct TitleShift {
        float top = 0.0f;
        float bottom = 0.0f;
    } titleShift;
    float panelMargin = 20.0f; // left, right and bottom inside the panel
};

// A sensor's opacity at the peak of its flash and after it.
struct SensorFlashAlpha {
    float peak = 0.0f;
    float after = 0.0f;
};

// An opacity when shown and when hidden.
struct ShownHiddenAlpha {
    float shown = 0.0f;
    float hidden = 0.0f;
};

// Colours and opacities of the overlay menu.
struct NavOverlayColors {
    static constexpr ColorToken bg = DesignTokens::OrangeNavOverlay;
    static constexpr ColorToken dividerTitleBg = DesignTokens::OrangeNavBar;
    static constexpr float dividerTitleAlpha = 0.8f;
    static constexpr float buttonTitleAlpha = 1.0f;
    static constexpr float buttonSubTitleAlpha = 0.8f;
    static constexpr float buttonAddInfoAlpha = 0.8f;
    static constexpr ColorToken buttonSensorHilite = DesignTokens::OrangeNavBar;
    static constexpr SensorFlashAlpha buttonSensorHiliteAlpha{.peak = 0.9f, .after = 0.0f};
    static constexpr ColorToken buttonLine = DesignTokens::OrangeNavBar;
    static constexpr float buttonLineAlpha = 0.6f;
    static constexpr float buttonActiveOpac = 1.0f;
    static constexpr float buttonNotActiveOpac = 0.6f;
    static constexpr float sensorPaneOpac = 0.1f;
    static constexpr float scrollerShadowHeight = 6.0f;
    static constexpr ShownHiddenAlpha scrollerShadowOpac{.shown = 0.5f, .hidden = 0.0f};
};

// Font sizes of the overlay menu.
struct NavOverlayFontSize {
    float appTitle = 14.0f;
    float claimTitle = 12.0f;
    float claimTitleLineHight = 18.0f;
    float dividerTitle = 12.0f;
    float buttonTitle = 14.0f;
    float buttonSubTitle = 12.0f;
    float buttonAddInfo = 16.0f;
};

NavOverlayLayout makeNavOverlayLayout(const DeviceFlags& device, const DesignTokens& design, const ContentArea& area);
NavOverlayFontSize makeNavOverlayFontSize(const DeviceFlags& device);

} // namespace olv
