/*
 * Checks the title scene's layout in two ways: as plain numbers from titleLayoutFor, and as
 * positions of the objects in the running scene. The running tests start the app on a device
 * configuration, collect the bounds through titleScreen and work out the expected edges from a
 * neighbouring object or the edge of the screen. Text heights are thus measured instead of written
 * down.
 */
#include "shell/scenes/T_titel.h"
#include "shell/support/started_app_fixture.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

using testing::StartedAppFixture;

TEST(TitleLayout, ValuesByDeviceClassAndTheOneAndAHalfRatio)
{
    const DeviceFlags phone{.isiOS = true, .isSmartphone = true};
    const DeviceFlags tablet{.isiOS = true, .isTablet = true};
    const DeviceFlags wideAndroidPhone{.isAndroid = true, .isSmartphone = true}; // 768 wide, not a tablet
    struct Case {
        const char* what;
        DeviceFlags device;
        ContentArea area;
        float aboveClaim, belowClaim, claimFont, labelFont;
        // Given as top, bottom, left, right.
        TitleLayout::Insets insets;
        BoxSize photograph;
        const char* folder;
    };
    // At a height of exactly 1.5 times the width, 480 / 320 or 1152 / 768, the photograph shrinks
    // to nine tenths: 320 × 280 becomes 288 × 252, and 680 × 595 becomes 612 × 535.5. The space
    // above the claim drops to 15 there and the insets to 4, 5, 10, 10 on both device classes. The
    // last row shows that the device class, not the width, selects the tablet values.
    const Case cases[] = {
        {"phone", phone, {320, 568, 0.5f}, 20, 0, 18, 14, {5, 6, 10, 10}, {320, 280}, "images/"},
        {"phone 320 × 480", phone, {320, 480, 0.5f}, 15, 0, 18, 14, {4, 5, 10, 10}, {288, 252}, "images/"},
        {"tablet", tablet, {768, 1024, 0.5f}, 30, 30, 36, 21.6f, {10, 12, 40, 30}, {680, 595}, "imagestablet/"},
        {"tablet 768 × 1152", tablet, {768, 1152, 0.5f}, 15, 30, 36, 21.6f, {4, 5, 10, 10}, {612, 535.5f},
         "imagestablet/"},
        {"wide Android phone", wideAndroidPhone, {768, 1365, 0.5f}, 20, 0, 18, 14, {5, 6, 10, 10}, {320, 280},
         "images/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TitleLayout t = titleLayoutFor(c.device, c.area, makeDesignTokens(c.device, c.area, 20));
        EXPECT_FLOAT_EQ(t.spaceAboveClaim, c.aboveClaim);
        EXPECT_FLOAT_EQ(t.spaceBelowClaim, c.belowClaim);
        EXPECT_FLOAT_EQ(t.claimFontSize, c.claimFont);
        EXPECT_FLOAT_EQ(t.labelFontSize, c.labelFont);
        EXPECT_FLOAT_EQ(t.labelInsets.top, c.insets.top);
        EXPECT_FLOAT_EQ(t.labelInsets.bottom, c.insets.bottom);
        EXPECT_FLOAT_EQ(t.labelInsets.left, c.insets.left);
        EXPECT_FLOAT_EQ(t.labelInsets.right, c.insets.right);
        EXPECT_FLOAT_EQ(t.photograph.width, c.photograph.width);
        EXPECT_FLOAT_EQ(t.photograph.height, c.photograph.height);
        EXPECT_EQ(t.imageFolder, c.folder);
    }
}

// Where the scene's objects came to lie on the screen.
struct TitleScreen {
    Bounds logo, claimFirst, claimLast, count, chefs, planner, campaignLogo;
    // Kept as an object, because the tests also need its own size, file and y.
    std::shared_ptr<Image> photograph;
    float labelFont = 0.0f;
};

TitleScreen titleScreen(StartedAppFixture& f)
{
    // Valid only after start(), when the scene has been built; at(0) throws if an image is not
    // there.
    TitleScreen s;
    s.logo = f.imagesOf("T_titel", "start_logo_vrak.png").at(0)->stageBounds();
    s.campaignLogo = f.imagesOf("T_titel", "start_kampagnenlogo.png").at(0)->stageBounds();
    s.photograph = f.imagesOf("T_titel", "startbild_apfel.jpg").at(0);
    s.claimFirst = f.host.findText("Jedes achte Lebensmittel,")->bounds;
    s.claimLast = f.host.findText("Du kannst das ändern.")->bounds;
    // The line contains the current number of recipes, so it is put together from the state rather
    // than written out.
    const auto count = f.host.findText(std::to_string(f.state().amountAvailRecipe) + " Resterezepte von");
    s.count = count->bounds;
    s.labelFont = count->text->style().size;
    s.chefs = f.host.findText("Sterneköchen u.v.a.")->bounds;
    s.planner = f.host.findText("+ Einkaufsplaner")->bounds;
    return s;
}

TEST(TitleLayout, PhoneWithAContentAreaOneAndAHalfTimesAsHighAsWide)
{
    StartedAppFixture f(testing::oneAndAHalfPhoneConfig());
    f.start();
    // All numbers below count from this height, so the test stops here if the configuration gives
    // another one.
    ASSERT_FLOAT_EQ(f.host.platform().contentArea().height, 480.0f);
    const TitleScreen s = titleScreen(f);
    EXPECT_FLOAT_EQ(s.photograph->width(), 288.0f);
    EXPECT_FLOAT_EQ(s.photograph->height(), 252.0f);
    EXPECT_FLOAT_EQ(s.logo.xMin, 20.0f);
    EXPECT_FLOAT_EQ(s.logo.yMin, 20.0f + 20.0f);
    EXPECT_FLOAT_EQ(s.claimFirst.yMin, s.logo.yMax + 15.0f);
    // The last line of the claim lies two line heights of 24 below the first.
    EXPECT_FLOAT_EQ(s.claimLast.yMin, s.claimFirst.yMin + 2 * 24.0f);
    // Insets 4 above, 5 below, 10 left: the texts sit on the box's bottom inset.
    EXPECT_FLOAT_EQ(s.count.xMin, 10.0f);
    EXPECT_FLOAT_EQ(s.planner.xMin, 10.0f);
    // Up from the bottom edge: 10 of margin, the bottom inset of 5 and 1 more, which puts the
    // text's lower edge at 464.
    EXPECT_FLOAT_EQ(s.planner.yMax, 480.0f - 10.0f - (5.0f + 1.0f));
    // The upper edge of the lower box, whose height is both insets plus the measured text. For a
    // text height h this gives 461 - h.
    const float lowerTop = 480.0f - 10.0f - (5.0f + (s.planner.yMax - s.planner.yMin) + 4.0f);
    // 3 is the gap between the two boxes and 5 the upper box's bottom inset, so the text ends at
    // 453 - h.
    EXPECT_FLOAT_EQ(s.chefs.yMax, lowerTop - 3.0f - 5.0f);
    EXPECT_FLOAT_EQ(s.count.yMax, s.chefs.yMin);
    EXPECT_FLOAT_EQ(s.campaignLogo.xMax, 320.0f);
    EXPECT_FLOAT_EQ(s.campaignLogo.yMax, 480.0f - 15.0f);
    EXPECT_FLOAT_EQ(s.labelFont, 14.0f);
}

TEST(TitleLayout, PhoneCentresThePhotographBetweenClaimAndLabels)
{
    StartedAppFixture f("iphone");
    f.start();
    const TitleScreen s = titleScreen(f);
    // The upper edge of the label boxes: the first text line less the top inset of 5.
    const float upperTop = s.count.yMin - 5.0f;
    const Bounds photo = s.photograph->stageBounds();
    EXPECT_FLOAT_EQ(photo.xMax - photo.xMin, 320.0f);
    EXPECT_FLOAT_EQ(photo.yMax - photo.yMin, 280.0f);
    EXPECT_FLOAT_EQ(photo.xMin, 0.0f);
    // With no space below the claim on a phone, the middle lies halfway between the claim's lower
    // edge and the labels. The tolerance absorbs float rounding.
    EXPECT_NEAR((photo.yMin + photo.yMax) / 2.0f, (s.claimLast.yMax + upperTop) / 2.0f, 0.01f);
    EXPECT_GE(photo.yMin, s.claimLast.yMax);
    EXPECT_FLOAT_EQ(s.claimFirst.yMin, s.logo.yMax + 20.0f);
}

TEST(TitleLayout, TabletPhotographAndLabelFont)
{
    StartedAppFixture f("ipad");
    f.start();
    const TitleScreen s = titleScreen(f);
    const ContentArea& area = f.host.platform().contentArea();
    EXPECT_FLOAT_EQ(s.photograph->width(), 680.0f);
    EXPECT_FLOAT_EQ(s.photograph->height(), 595.0f);
    EXPECT_EQ(s.photograph->file(), "imagestablet/startbild_apfel.jpg");
    EXPECT_FLOAT_EQ(s.labelFont, 21.6f);
    EXPECT_FLOAT_EQ(s.logo.xMin, 40.0f);
    EXPECT_FLOAT_EQ(s.logo.yMin, 20.0f + 30.0f);
    EXPECT_FLOAT_EQ(s.count.xMin, 40.0f);
    EXPECT_FLOAT_EQ(s.planner.yMax, area.height - 45.0f - (12.0f + 1.0f));
    EXPECT_FLOAT_EQ(s.campaignLogo.xMax, area.width - 10.0f);
    EXPECT_FLOAT_EQ(s.campaignLogo.yMax, area.height - 30.0f);
    // The claim overlaps the centred photograph here, which therefore moves down by half the overlap.
    const float upperTop = s.count.yMin - 10.0f;
    // The free space begins 30 below the claim, the tablet's spaceBelowClaim, and ends at the
    // labels.
    const float centred = (s.claimLast.yMax + 30.0f + upperTop) / 2.0f;
    // The photograph's y is its centre, so half its height of 595 leads to its upper edge. An
    // overlap of 40, for example, would move it down by 20 and leave 20 still covered.
    const float overlap = s.claimLast.yMax - (centred - 595.0f / 2.0f);
    // Makes sure that the case with an overlap is the one being tested; without it the comparison
    // below would prove nothing about the shift.
    ASSERT_GT(overlap, 0.0f);
    EXPECT_NEAR(s.photograph->y, centred + overlap / 2.0f, 0.01f);
}

TEST(TitleLayout, LabelBoxesTakeTheWidthOfTheCountLine)
{
    StartedAppFixture f("iphone");
    f.start();
    const TitleScreen s = titleScreen(f);
    // The left and right insets around the measured count line. The lower box has to take this
    // width too, whatever the length of its own text.
    const float width = 10.0f + (s.count.xMax - s.count.xMin) + 10.0f;
    int boxes = 0;
    for (const DisplayObjectPtr& child : f.scene("T_titel")->view().children()) {
        auto rect = std::dynamic_pointer_cast<Rect>(child);
        // The boxes are recognised by their fill among the scene's direct children; the cast gives
        // null for children that are not a Rect.
        if (rect && (rect->fill == DesignTokens::Orange100.color() || rect->fill == DesignTokens::Green100.color())) {
            EXPECT_FLOAT_EQ(rect->width(), width);
            EXPECT_FLOAT_EQ(rect->x, 0.0f);
            ++boxes;
        }
    }
    // Without the count the test would also pass if no box had been found at all.
    EXPECT_EQ(boxes, 2);
}

} // namespace
} // namespace olv
