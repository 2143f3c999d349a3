/*
 * Chooses the menu's sizes and fonts by device class: phones keep most of the defaults declared
 * with the structs, while tablets override many of them.
 */
#include "shell/chrome/nav_overlay_layout.h"

namespace olv {

NavOverlayLayout makeNavOverlayLayout(const DeviceFlags& device, const DesignTokens& design, const ContentArea& area)
{
    NavOverlayLayout l;
    // Set ahead of the phone return because both device classes take these two from the design and
    // the content area.
    l.titleHeight = design.NavBarHeight;
    l.buttonLineHight = 2.0f * area.scale;
    if (!device.isTablet) {
        // A content width of 320 gives a panel of 280, leaving 40 units of the dimmed screen
        // beside it.
        l.bgWidth = area.width - 40.0f;
        l.bgHeight = area.height - design.StatusBarHeight;
        return l;
    }
    l.bgWidth = area.width * 0.618f;
    l.bgHeight = 0.0f; // follows the list once it is built
    l.scrollerBottomPadding = 20.0f;
    l.logoHeight = 200.0f;
    l.logoFile = "imagestablet/logo_navoverlay.png";
    l.logoImageWidth = 80.0f;
    l.logoImageHeight = 160.0f;
    l.titleVertOffset = 0.0f;
    l.dividerHeight = 30.0f;
    l.buttonHeight = 66.0f;
    l.iconHeight = 54.0f;
    l.titleIndent = 80.0f;
    l.addInfoIndent = 10.0f;
    l.subSensorWidth = 120.0f;
    l.titleShift = {.top = 2.0f, .bottom = 2.0f};
    return l;
}

NavOverlayFontSize makeNavOverlayFontSize(const DeviceFlags& device)
{
    if (!device.isTablet) {
        // Empty braces keep the defaults of the struct, which are the phone sizes.
        return {};
    }
    return {.appTitle = 18.0f,
            .claimTitle = 21.0f,
            .claimTitleLineHight = 28.0f,
            .dividerTitle = 16.0f,
            .buttonTitle = 18.0f,
            .buttonSubTitle = 16.0f,
            .buttonAddInfo = 20.0f};
}

} // namespace olv
