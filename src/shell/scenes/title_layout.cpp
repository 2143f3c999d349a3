/*
 * Builds the title scene's measures in two steps: the device class picks a base set, then a
 * content area in the ratio 2:3 overrides part of it. The order matters, as the second step scales
 * the photograph chosen by the first.
 */
#include "shell/scenes/title_layout.h"

#include <cmath>

namespace olv {

bool isOneAndAHalfTimesAsHighAsWide(const ContentArea& area)
{
    // The tolerance absorbs float rounding: 320 by 480 differs by 0 and matches, 320 by 481
    // differs by 1 and does not.
    return std::abs(area.height - 1.5f * area.width) < 0.001f;
}

namespace {

TitleLayout tabletTitleLayout(const DesignTokens& design)
{
    TitleLayout t;
    t.margins = {.left = 40.0f, .right = 40.0f, .top = 30.0f, .bottom = 70.0f};
    t.ministryLogo = {.width = 210.0f, .height = 105.0f};
    t.claimFontSize = 36.0f;
    t.claimLineStep = 48.0f;
    t.spaceAboveClaim = 30.0f;
    t.spaceBelowClaim = 30.0f;
    t.campaignLogo = {.width = 160.0f, .height = 280.0f};
    t.campaignLogoRight = 10.0f;
    t.campaignLogoBottom = 30.0f;
    t.lowerLabelBottom = 45.0f;
    t.labelFontSize = design.fontSize.baseFont * 1.2f;
    t.labelInsets = {.top = 10.0f, .bottom = 12.0f, .left = 40.0f, .right = 30.0f};
    t.photograph = {.width = 680.0f, .height = 595.0f};
    t.imageFolder = "imagestablet/";
    return t;
}

} // namespace

TitleLayout titleLayoutFor(const DeviceFlags& device, const ContentArea& area, const DesignTokens& design)
{
    TitleLayout t;
    if (device.isTablet) {
        t = tabletTitleLayout(design);
    } else {
        t.labelFontSize = design.fontSize.baseFont;
    }
    if (isOneAndAHalfTimesAsHighAsWide(area)) {
        t.spaceAboveClaim = 15.0f;
        t.labelInsets = {.top = 4.0f, .bottom = 5.0f, .left = 10.0f, .right = 10.0f};
        // Scales whichever size is set by now: 320 x 280 becomes 288 x 252, the tablet's 680 x 595
        // becomes 612 x 535.5.
        t.photograph = {.width = t.photograph.width * 0.9f, .height = t.photograph.height * 0.9f};
    }
    return t;
}

} // namespace olv
