/*
 * Builds the design tokens in two passes over a default DesignTokens, whose member initialisers
 * hold the phone values. On a tablet a first pass overwrites part of them. The second pass then
 * derives the screen-dependent sizes from whatever paddings and bar heights are in place, so it
 * has to run last.
 */
#include "shell/design/design_tokens.h"

namespace olv {
namespace {

// Fields not named here, such as TabBarHeight and the bold and serif fonts, keep their phone
// values.
void applyTabletValues(DesignTokens& d)
{
    d.NavBarHeight = 48.0f;
    d.TabBarButtonWidth = 68.0f;
    d.TabBarButtonDist = 3.0f;
    d.screenPadding = {.top = 40.0f, .bottom = 60.0f, .left = 144.0f, .right = 144.0f, .left2 = 124.0f,
                       .right2 = 124.0f};
    d.buttonHeight.bigButton = 46.0f;
    d.buttonHeight.smallButton = 36.0f;
    d.buttonHeight.smallButtonPadding = 15.0f;
    d.buttonHeight.listButton = 50.0f;
    d.myFonts.sansRegular = "KelvoSans-Medium";
    d.myFonts.sansItalic = "KelvoSans-MediumItalic";
    d.fontSize = {.baseFont = 18.0f,
                  .screenTitle = 34.0f,
                  .title2 = 18.0f,
                  .bigButtonText = 18.0f,
                  .NavBarTitle = 18.0f,
                  .TabBarButton = 14.0f,
                  .listTitle1 = 18.0f,
                  .listTitle2 = 18.0f,
                  .recipeCatTitle = 18.0f,
                  .recipeMentorTitle = 18.0f,
                  .recipeMentorName = 21.0f,
                  .recipeMentorDescr = 18.0f};
}

void computeScreenSizes(DesignTokens& d, const ContentArea& area, float statusBarHeight)
{
    d.StatusBarHeight = statusBarHeight;
    // An area 1024 wide on a tablet gives 1024 - 144 - 144 = 736; one 320 wide on a phone gives
    // 320 - 20 - 20 = 280.
    d.layoutWidth = area.width - d.screenPadding.left - d.screenPadding.right;
    d.visibleScreenHeight = area.height - d.StatusBarHeight - d.NavBarHeight - d.TabBarHeight;
    d.layoutHeight = d.visibleScreenHeight;
    d.scrollerMargin = {.top = area.height * 0.5f, .bottom = area.height * 0.5f};
    d.screenOffset.top = d.StatusBarHeight + d.NavBarHeight;
    // With a height of 480, a status bar of 20 and the phone's bar of 44, this is 240 + 20 + 44 =
    // 304, and ContentStart is 324.
    d.scrollerLayout.LayoutStart = d.scrollerMargin.top + d.StatusBarHeight + d.NavBarHeight;
    d.scrollerLayout.ContentStart = d.scrollerLayout.LayoutStart + d.screenPadding.top;
    d.scrollerLayout.bottomOffset = d.TabBarHeight + d.scrollerMargin.bottom;
    d.tableLayout = {.RowStart = d.StatusBarHeight + d.NavBarHeight, .RowEnd = d.TabBarHeight};
    d.buttonHeight.listButtonDist = 2.0f * area.scale;
    d.Mehr.imagePadding.left = d.screenPadding.left;
}

} // namespace

DesignTokens makeDesignTokens(const DeviceFlags& device, const ContentArea& area, float statusBarHeight)
{
    DesignTokens d;
    if (device.isTablet) {
        applyTabletValues(d);
    }
    computeScreenSizes(d, area, statusBarHeight);
    return d;
}

} // namespace olv
