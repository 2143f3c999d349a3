/*
 * Checks the sizes, fonts and colours that makeDesignTokens and colorToken give for fixed inputs.
 * Each layout test passes device flags, a content area with its scale and a status bar height,
 * then compares single fields. The flags choose between phone and tablet values, while the area
 * and the bar shift the derived positions.
 */
#include "shell/design/design_tokens.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

const DeviceFlags phone{.isiOS = true, .isSmartphone = true};
const DeviceFlags tablet{.isiOS = true, .isTablet = true};

TEST(DesignTokens, PhoneSizesFromContentAreaAndStatusBar)
{
    // The width is 320 - 40 = 280. Status bar 20 and navigation bar 44 make 64, which leaves 568 -
    // 64 = 504 of the height.
    const DesignTokens d = makeDesignTokens(phone, {.width = 320, .height = 568, .scale = 0.5f}, 20);
    EXPECT_FLOAT_EQ(d.layoutWidth, 280);
    EXPECT_FLOAT_EQ(d.visibleScreenHeight, 504);
    EXPECT_FLOAT_EQ(d.layoutHeight, 504);
    // Half the height, 568 / 2 = 284; LayoutStart adds the 64 from above and ContentStart another
    // 20.
    EXPECT_FLOAT_EQ(d.scrollerMargin.top, 284);
    EXPECT_FLOAT_EQ(d.scrollerMargin.bottom, 284);
    EXPECT_FLOAT_EQ(d.scrollerLayout.LayoutStart, 348);
    EXPECT_FLOAT_EQ(d.scrollerLayout.ContentStart, 368);
    EXPECT_FLOAT_EQ(d.scrollerLayout.bottomOffset, 284);
    EXPECT_FLOAT_EQ(d.screenOffset.top, 64);
    EXPECT_FLOAT_EQ(d.tableLayout.RowStart, 64);
    EXPECT_FLOAT_EQ(d.tableLayout.RowEnd, 0);
    EXPECT_FLOAT_EQ(d.buttonHeight.listButtonDist, 1); // two device pixels at 2 pixels per unit
    EXPECT_EQ(d.myFonts.sansRegular, "KelvoSansOffice");
    EXPECT_FLOAT_EQ(d.fontSize.baseFont, 14);
}

TEST(DesignTokens, TabletSizesAndFonts)
{
    const float height = 1024;
    const DesignTokens d = makeDesignTokens(tablet, {.width = 768, .height = height, .scale = 0.375f}, 20);
    // 768 - 2 * 144 = 480, with the same 144 that imagePadding.left has below.
    EXPECT_FLOAT_EQ(d.layoutWidth, 480);
    // Here the two bars take 20 + 48 = 68.
    EXPECT_FLOAT_EQ(d.visibleScreenHeight, height - 68);
    EXPECT_FLOAT_EQ(d.scrollerLayout.LayoutStart, height * 0.5f + 68);
    EXPECT_FLOAT_EQ(d.scrollerLayout.ContentStart, height * 0.5f + 108);
    EXPECT_FLOAT_EQ(d.buttonHeight.listButtonDist, 0.75f);
    EXPECT_FLOAT_EQ(d.NavBarHeight, 48);
    EXPECT_FLOAT_EQ(d.buttonHeight.listButton, 50);
    EXPECT_FLOAT_EQ(d.Mehr.imagePadding.left, 144);
    EXPECT_EQ(d.myFonts.sansRegular, "KelvoSans-Medium");
    EXPECT_EQ(d.myFonts.sansItalic, "KelvoSans-MediumItalic");
    EXPECT_EQ(d.myFonts.sansBold, "KelvoSansOffice-Bold");
    EXPECT_FLOAT_EQ(d.fontSize.baseFont, 18);
    EXPECT_FLOAT_EQ(d.fontSize.recipeMentorName, 21);
}

TEST(DesignTokens, WideAndroidPhoneKeepsPhoneValuesOnTheWideContent)
{
    const DeviceFlags wideAndroid{.isAndroid = true, .isSmartphone = true};
    const DesignTokens d = makeDesignTokens(wideAndroid, {.width = 768, .height = 1200, .scale = 1.0f}, 24);
    // 768 - 40 = 728: the phone margin applies, because the smartphone flag decides and not the
    // width.
    EXPECT_FLOAT_EQ(d.layoutWidth, 728);
    EXPECT_FLOAT_EQ(d.fontSize.baseFont, 14);
    EXPECT_FLOAT_EQ(d.NavBarHeight, 44);
}

TEST(DesignTokens, ListButtonGapIsTwoDevicePixels)
{
    // The scale is units per pixel, so 2 pixels take 2 * 1/3 units.
    const DesignTokens d = makeDesignTokens(phone, {.width = 320, .height = 480, .scale = 1.0f / 3.0f}, 20);
    EXPECT_FLOAT_EQ(d.buttonHeight.listButtonDist, 2.0f / 3.0f);
}

TEST(DesignTokens, ColourChannelsAreEightBitValuesOver255)
{
    struct Case {
        int r, g, b;
        ColorToken expected;
    };
    const Case cases[] = {
        {0, 0, 0, {0.0f, 0.0f, 0.0f}},
        {255, 255, 255, {1.0f, 1.0f, 1.0f}},
        {88, 140, 17, {88.0f / 255.0f, 140.0f / 255.0f, 17.0f / 255.0f}},
    };
    for (const Case& c : cases) {
        // The token is compared with ==, so the expected channels are written as float divisions
        // by 255.
        EXPECT_EQ(colorToken(c.r, c.g, c.b), c.expected) << c.r << "," << c.g << "," << c.b;
    }
    // 51 / 255 = 0.2; the alpha is passed through as given.
    const Color withAlpha = colorToken(255, 0, 51).color(0.5f);
    EXPECT_FLOAT_EQ(withAlpha.r, 1.0f);
    EXPECT_FLOAT_EQ(withAlpha.b, 0.2f);
    EXPECT_FLOAT_EQ(withAlpha.a, 0.5f);
}

} // namespace
} // namespace olv
