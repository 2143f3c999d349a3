#pragma once

#include "platform/display/stage.h"
#include "shell/design/color_token.h"
#include "shell/device/device_flags.h"

#include <string>

namespace olv {

// The app's shared sizes, colours, button fills, fonts and font sizes, fixed once at
// start: the device class chooses between phone and tablet values, and the sizes
// that depend on the screen come from the content area and the status bar height.
struct DesignTokens {
    // Colours.
    static constexpr ColorToken Green100 = colorToken(116, 185, 23);
    static constexpr ColorToken Green80 = colorToken(144, 199, 69);
    static constexpr ColorToken Green60 = colorToken(172, 213, 116);
    static constexpr ColorToken Green40 = colorToken(199, 227, 162);
    static constexpr ColorToken Green20 = colorToken(227, 241, 209);
    static constexpr ColorToken Green100dark10 = colorToken(102, 162, 20);
    static constexpr ColorToken Green100dark20 = colorToken(88, 140, 17);
    static constexpr ColorToken Green100dark40 = colorToken(32, 124, 39);
    static constexpr ColorToken DarkGreen100 = colorToken(35, 97, 78);
    static constexpr ColorToken DarkGreen80 = colorToken(75, 141, 50);
    static constexpr ColorToken DarkGreen100dark20 = colorToken(21, 60, 48);
    static constexpr ColorToken Orange100 = colorToken(242, 133, 2);
    static constexpr ColorToken Orange80 = colorToken(245, 157, 53);
    static constexpr ColorToken Orange60 = colorToken(247, 182, 103);
    static constexpr ColorToken Orange40 = colorToken(250, 206, 154);
    static constexpr ColorToken Orange20 = colorToken(252, 231, 204);
    static constexpr ColorToken Orange100dark10 = colorToken(217, 119, 2);
    static constexpr ColorToken Orange100dark20 = colorToken(191, 105, 2);
    static constexpr ColorToken OrangeNavBar = colorToken(167, 93, 0);
    static constexpr ColorToken OrangeNavOverlay = colorToken(217, 126, 22); // the overlay menu's panel
    static constexpr ColorToken Grey60 = colorToken(166, 172, 179);
    static constexpr ColorToken Grey40 = colorToken(196, 200, 205);
    static constexpr ColorToken Grey20 = colorToken(225, 227, 230);
    static constexpr ColorToken GreyChefRow = colorToken(216, 217, 216); // behind a row of the chefs page
    // The hint in an empty input field: black at half opacity.
    static constexpr Color PlaceholderText = colorToken(0, 0, 0).color(0.5f);

    // Button fills and their outlines (no outline shows while the stroke widths are 0).
    static constexpr ButtonGradient buttonGreen80gradient{colorToken(106, 185, 0), colorToken(64, 112, 0)};
    static constexpr ButtonGradient buttonOrange80gradient{colorToken(242, 133, 2), colorToken(222, 99, 0)};
    static constexpr ColorToken buttonGreen80stroke = colorToken(24, 92, 29);
    static constexpr ColorToken buttonOrange80stroke = colorToken(128, 57, 15);

    // Layout sizes, in content units.
    float StatusBarHeight = 0.0f;
    float NavBarHeight = 44.0f;
    float TabBarHeight = 0.0f;
    float TabBarButtonWidth = 48.0f;
    float TabBarButtonDist = 2.0f;
    struct ScreenPadding {
        float top = 20.0f;
        float bottom = 30.0f;
        float left = 20.0f;
        float right = 20.0f;
        float left2 = 10.0f;
        float right2 = 10.0f;
    } screenPadding;
    float layoutWidth = 0.0f;
    float visibleScreenHeight = 0.0f;
    float layoutHeight = 0.0f;
    struct ScrollerMargin {
        float top = 0.0f;
        float bottom = 0.0f;
    } scrollerMargin;
    struct ScreenOffset {
        float top = 0.0f;
    } screenOffset;
    struct ScrollerLayout {
        float LayoutStart = 0.0f;
        float ContentStart = 0.0f;
        float bottomOffset = 0.0f;
    } scrollerLayout;
    struct TableLayout {
        float RowStart = 0.0f;
        float RowEnd = 0.0f;
    } tableLayout;
    struct ButtonHeight {
        float bigButton = 36.0f;
        float bigButtonRadius = 0.0f;
        float bigButtonStroke = 0.0f;
        float smallButton = 30.0f;
        float smallButtonRadius = 0.0f;
        float smallButtonStroke = 0.0f;
        float smallButtonPadding = 10.0f;
        float listButton = 40.0f;
        float listButtonDist = 0.0f; // two device pixels
    } buttonHeight;

    // The information pages.
    struct MehrTokens {
        ColorToken screenBg = colorToken(236, 237, 235);
        ColorToken titleBg = colorToken(138, 135, 127);
        ColorToken titleFontColor = Green100dark20;
        ColorToken textFontColor = colorToken(71, 71, 65);
        struct ImageSubTitle {
            float fontFactor = 0.8f; // of baseFont
            float alpha = 0.6f;
        } imageSubTitle;
        struct TypoPadding {
            float aboveHeading = 15.0f; // every heading but a page's first
            float belowHeading = 5.0f;  // also below an image caption
            float belowParagraph = 10.0f;
        } typoPadding;
        struct ImagePadding {
            float above = 10.0f;
            float below = 20.0f;
            float left = 20.0f; // the left page margin
        } imagePadding;
    } Mehr;

    // The full-screen image view of the information pages.
    struct ScreenOverlay {
        float imageMinRatio = 1.5f;
        struct IconOpacity {
            float rest = 0.4f;
            float pressed = 0.8f;
        } sensorIconOpac;
        struct IconSize {
            float width = 20.0f;
            float height = 20.0f;
        } sensorIconSize;
        float sensorIconVertPos = 10.0f;
        struct OverlayPadding {
            float top = 10.0f;
            float bottom = 10.0f;
            float left = 10.0f;
            float right = 10.0f;
        } overlayPadding;
        struct SubTitlePadding {
            float left = 10.0f;
            float right = 5.0f;
        } overlaySubTitlePadding;
    } screenOverlay;

    // The names under which the platform finds the house typefaces.
    struct MyFonts {
        std::string sansRegular = "KelvoSansOffice";
        std::string sansItalic = "KelvoSansOffice-Italic";
        std::string sansBold = "KelvoSansOffice-Bold";
        std::string serifRegular = "KelvoSerifOffice";
        std::string serifBold = "KelvoSerifOffice-Bold";
    } myFonts;

    struct FontSize {
        float baseFont = 14.0f;
        float screenTitle = 24.0f;
        float title2 = 14.0f;
        float bigButtonText = 14.0f;
        float NavBarTitle = 14.0f;
        float TabBarButton = 11.0f;
        float listTitle1 = 14.0f;
        float listTitle2 = 14.0f;
        float recipeCatTitle = 14.0f;
        float recipeMentorTitle = 14.0f;
        float recipeMentorName = 16.0f;
        float recipeMentorDescr = 14.0f;
    } fontSize;
};

// The tokens of this device: tablet values where isTablet holds, phone values
// otherwise, with the computed sizes of the given content area and status bar
// height (content units).
DesignTokens makeDesignTokens(const DeviceFlags& device, const ContentArea& area, float statusBarHeight);

} // namespace olv
