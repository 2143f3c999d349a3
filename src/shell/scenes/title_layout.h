#pragma once

#include "platform/display/stage.h"
#include "shell/design/design_tokens.h"
#include "shell/device/device_flags.h"

#include <string>

namespace olv {

struct BoxSize {
    float width = 0.0f;
    float height = 0.0f;
};

// The title scene's layout values for one device class, in content units. A content
// area exactly 1.5 times as high as wide (either class) moves the claim up, tightens
// the label insets and shrinks the photograph to 0.9.
struct TitleLayout {
    struct Margins {
        float left = 20.0f;
        float right = 20.0f;
        float top = 20.0f;
        float bottom = 15.0f;
    } margins;
    BoxSize ministryLogo{.width = 140.0f, .height = 70.0f};
    float claimFontSize = 18.0f;
    float claimLineStep = 24.0f;
    float spaceAboveClaim = 20.0f;
    float spaceBelowClaim = 0.0f;
    BoxSize campaignLogo{.width = 80.0f, .height = 140.0f};
    // The campaign logo's bottom-right corner lies this far from the right and the
    // bottom edge of the content area; the lower label box's bottom this far above the bottom.
    float campaignLogoRight = 0.0f;
    float campaignLogoBottom = 15.0f;
    float lowerLabelBottom = 10.0f;
    float labelFontSize = 14.0f;
    struct Insets {
        float top = 5.0f;
        float bottom = 6.0f;
        float left = 10.0f;
        float right = 10.0f;
    } labelInsets;
    float labelGap = 3.0f; // between the two label boxes
    BoxSize photograph{.width = 320.0f, .height = 280.0f};
    std::string imageFolder = "images/";
};

// Whether the content height is 1.5 times the content width.
bool isOneAndAHalfTimesAsHighAsWide(const ContentArea& area);

// The values for this device class (isTablet) and content area; the label font is
// the base font, on tablets 1.2 times it.
TitleLayout titleLayoutFor(const DeviceFlags& device, const ContentArea& area, const DesignTokens& design);

} // namespace olv
