/*
 * Starts from the defaults in NavBarLayout and overrides them for tablets, then for Android.
 */
#include "shell/navigation/nav_bar_layout.h"

namespace olv {

NavBarLayout makeNavBarLayout(const DeviceFlags& device, const DesignTokens& design, float contentWidth)
{
    NavBarLayout layout;
    if (device.isTablet) {
        layout.TitleStartOffsetX = 120.0f;
        layout.BackButtonWidth = 60.0f;
        layout.OverlayButtonIconXpos = 30.0f;
        layout.OverlayButtonIconSize = 40.0f;
        layout.OverlayButtonIconFile = "images/icon_navbar_navoverlay1.png";
    }
    layout.TitleIndentX = contentWidth * 0.5f;
    // Comes after the tablet values to replace some of them: an Android tablet's title offset ends
    // at 40, not 120. Without isTablet the indent is 40 + 5 = 45.
    if (device.isAndroid) {
        layout.TitleStartOffsetX = 40.0f;
        layout.TitleAnchorX = 0.0f;
        layout.TitleIndentX = device.isTablet ? design.screenPadding.left : layout.BackButtonWidth + 5.0f;
    }
    return layout;
}

} // namespace olv
