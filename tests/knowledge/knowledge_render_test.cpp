// Every knowledge scene drawn on a phone and a tablet: a PNG and a layout dump in the
// build tree, and pixels whose colour the layout fixes.

#include "knowledge/knowledge_app.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace olv {
namespace {

using testing::KnowledgeApp;

// One row of the table below. `prepare` writes the ids a page reads into the state before the
// scene is switched, and `shownText` must be found on the screen before anything is saved, so an
// empty or wrong page fails instead of leaving a plausible picture. The first letter of `scene`
// also decides the expected page colour.
struct SceneShot {
    const char* scene;
    std::function<void(NavigationState&)> prepare;
    const char* shownText;
};

// Compares red, green and blue and leaves alpha out. The token's channels run from 0 to 1 and are
// rounded to bytes, so 0.5 becomes 127.5 + 0.5 = 128, and a pixel may differ from that by up to 3.
void expectColour(const std::array<uint8_t, 4>& pixel, ColorToken token, const std::string& where)
{
    const auto channel = [](float c) { return static_cast<int>(c * 255.0f + 0.5f); };
    EXPECT_NEAR(pixel[0], channel(token.R), 3) << where;
    EXPECT_NEAR(pixel[1], channel(token.G), 3) << where;
    EXPECT_NEAR(pixel[2], channel(token.B), 3) << where;
}

TEST(KnowledgeRender, EverySceneOnPhoneAndTablet)
{
    const std::filesystem::path folder = test::binaryDir() / "render";
    std::filesystem::create_directories(folder);
    const SceneShot shots[] = {
        {"G1_regelnstart", [](NavigationState&) {}, "EINKAUFSZETTEL BENUTZEN"},
        {"G2_regelndetail", [](NavigationState& s) { s.ruleSceneID = 7; }, "Haltbarkeit beachten"},
        {"L1_lexikonstart", [](NavigationState&) {}, "Äpfel"},
        {"L2_lexikondetail", [](NavigationState& s) { s.lexListLastID = 7; }, "GUT LAGERN"},
        {"R4_lexikondetail",
         [](NavigationState& s) {
             s.recipeLexID = 44;
             s.recipeLexTitle = "Petersilie";
         },
         "Lexikon: Petersilie"},
    };
    for (const char* device : {"iphone", "ipad"}) {
        for (const SceneShot& shot : shots) {
            const std::string name = std::string(shot.scene) + "_" + device;
            SCOPED_TRACE(name);
            // A fresh app for each picture keeps ids, history and scroll positions of one scene
            // out of the next.
            KnowledgeApp f(device);
            f.startPastTitle();
            shot.prepare(f.state());
            f.go(shot.scene);
            // A failed assertion leaves the whole test, so the scenes after it are not drawn in
            // that run.
            ASSERT_EQ(f.onScreen(), shot.scene);
            ASSERT_TRUE(f.host.findText(shot.shownText)) << f.host.describeScreen();
            ASSERT_TRUE(f.host.capture(folder / (name + ".png")));
            std::ofstream(folder / (name + ".txt")) << f.host.describeScreen();

            const OffscreenTarget& target = *f.host.platform().offscreen();
            // Layout units to pixels, taken from the widths and used for both axes. With 640
            // pixels over a width of 320 the scale is 2, and the point (3, 10) reads pixel (6,
            // 20).
            const float scale = static_cast<float>(target.pixelWidth()) / f.host.platform().contentArea().width;
            const auto at = [&](float x, float y) {
                return target.pixel(static_cast<int>(x * scale), static_cast<int>(y * scale));
            };
            const DesignTokens& design = f.app().design();
            const float bottom = f.host.platform().contentArea().height - 3;
            // True for the L2 and R4 pages but not for the list L1, which gets only the page
            // colour check.
            const bool lexiconPage = std::string(shot.scene).find("lexikondetail") != std::string::npos;
            // The page colour at the lower left corner: the lexicon's rows and pages are
            // Green20, the rules' pages Green100.
            const bool lexicon = shot.scene[0] != 'G';
            expectColour(at(3, bottom), lexicon ? DesignTokens::Green20 : DesignTokens::Green100, "page");
            // The header band behind the title on the lexicon pages.
            if (lexiconPage) {
                expectColour(at(3, design.scrollerLayout.LayoutStart - design.scrollerMargin.top + 10),
                             DesignTokens::Green100, "header band");
            }
        }
    }
}

} // namespace
} // namespace olv
