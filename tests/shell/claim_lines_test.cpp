// The claim's three lines on the title scene and in the overlay menu stay inside the
// space their layouts give them, on every device profile.
#include "platform/device/device_profiles.h"
#include "shell/scenes/title_layout.h"
#include "shell/support/finger.h"
#include "shell/support/started_app_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace olv {
namespace {

using testing::StartedAppFixture;

constexpr const char* claimLines[] = {"Jedes achte Lebensmittel,", "das wir kaufen, werfen wir weg.",
                                      "Du kannst das ändern."};

// Each claim line lies between `left` and `right`, on one line.
void expectClaimBetween(const HeadlessHost& host, float left, float right)
{
    for (const char* line : claimLines) {
        SCOPED_TRACE(line);
        const auto shown = host.findText(line);
        ASSERT_TRUE(shown);
        EXPECT_GE(shown->bounds.xMin, left);
        EXPECT_LE(shown->bounds.xMax, right);
        EXPECT_EQ(shown->text->layout().lines.size(), 1u);
    }
}

TEST(ClaimLines, StayInsideTheTitleMarginsAndLeftOfTheMenuLogoOnEveryDevice)
{
    for (std::string_view device : deviceProfileNames()) {
        SCOPED_TRACE(device);
        StartedAppFixture f(std::string(device).c_str());
        f.start();
        const float width = f.host.platform().contentArea().width;
        const TitleLayout title = titleLayoutFor(f.app().device(), f.host.platform().contentArea(), f.app().design());
        expectClaimBetween(f.host, title.margins.left, width - title.margins.right);

        f.host.advance(8000); // the title has handed over to the search, which has the menu button
        f.host.tapAt(testing::centreOf(*f.chrome->menuSensor()));
        f.host.advance(200);
        NavOverlay& overlay = f.chrome->overlay();
        float logoLeft = width;
        for (const DisplayObjectPtr& child : overlay.group()->children()) {
            if (const auto* image = dynamic_cast<const Image*>(child.get());
                image != nullptr && image->file().find("logo_navoverlay") != std::string::npos) {
                logoLeft = image->stageBounds().xMin;
            }
        }
        ASSERT_LT(logoLeft, width);
        expectClaimBetween(f.host, overlay.panel()->stageBounds().xMin, logoLeft);
    }
}

} // namespace
} // namespace olv
