// The phone image layer of the campaign pages: which images qualify, the sharp file
// for the screen, the fit, the layer's states, the orientation watch and the taps.
#include "info/M4_folgen.h"
#include "info/image_layer_rules.h"
#include "info/info_builder_scene.h"
#include "platform/testing/temp_dir.h"
#include "shell/support/started_app_fixture.h"
#include "support/screen_pixels.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

using testing::StartedAppFixture;

// The first tests call the layer's rules directly: which ratio qualifies, which file suffix fits
// the screen, which positions count as in view and how large the image becomes. The others run the
// started app through LayerPage, scroll an image to a known height and then turn the phone or tap.
// A request takes the overlay from none through fadingIn to open, and a turn to portrait, a tap or
// leaving the page takes it through fadingOut back to none. LayerPage::turn() lets no time pass,
// so a test has to advance the clock itself before it can expect an open or closed layer.
TEST(ImageLayerRules, AnImageQualifiesFromTheMinimumRatio)
{
    struct Case {
        float width, height;
        bool qualifies;
    };
    // The minimum itself counts: 300 / 200 is exactly 1.5, and 1600 / 1060 is about 1.509, while
    // 500 / 400 is only 1.25. A height of 0 must be refused explicitly, because a plain float
    // division would give infinity and pass any minimum.
    const Case cases[] = {{300, 200, true}, {1600, 1060, true}, {320, 212, true}, {1600, 900, true},
                          {500, 400, false}, {200, 200, false}, {320, 256, false}, {320, 0, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(qualifiesForImageLayer(c.width, c.height, 1.5f), c.qualifies) << c.width << " x " << c.height;
    }
}

TEST(ImageLayerRules, TheSuffixFollowsTheScreenPixelsPerUnit)
{
    struct Case {
        double s;
        const char* suffix;
    };
    // The steps lie at 2, 3 and 5, with one more above 3.3 and no higher than 3.375. The entry 1.0
    // / (320.0f / 1080.0f) is 3.375 reached through a float division, so it may be off by a
    // rounding error and must still get "@60".
    const Case cases[] = {{1.0, "@20"},  {1.5, "@20"},   {1.99, "@20"}, {2.0, "@40"}, {2.34375, "@40"}, {3.0, "@50"},
                          {3.3, "@50"},  {3.375, "@60"}, {1.0 / (320.0f / 1080.0f), "@60"}, {4.9, "@60"},  {5.0, "@75"}, {6.0, "@75"}};
    for (const Case& c : cases) {
        EXPECT_EQ(imageLayerSuffix(c.s), c.suffix) << c.s;
    }
    EXPECT_EQ(imageLayerFile("mehr_infoillu_a.png", "@40"), "images/mehr_infoillu_a@40.png");
}

TEST(ImageLayerRules, TheInViewWindowIsStrictAtBothEdges)
{
    // Only the image's top edge is judged, against the window's upper and lower limits. An edge
    // exactly on a limit is outside.
    EXPECT_FALSE(isInViewWindow(64.0f, 64.0f, 548.0f));
    EXPECT_TRUE(isInViewWindow(64.5f, 64.0f, 548.0f));
    EXPECT_TRUE(isInViewWindow(547.5f, 64.0f, 548.0f));
    EXPECT_FALSE(isInViewWindow(548.0f, 64.0f, 548.0f));
}

TEST(ImageLayerRules, TheImageFillsTheWidthUnlessThatIsTooHigh)
{
    const LayerImageSize wide = fitLayerImage(508.0f, 290.0f, 16.0f / 9.0f); // width-limited: 285.75 high
    EXPECT_FLOAT_EQ(wide.width, 508.0f);
    EXPECT_FLOAT_EQ(wide.height, 508.0f * 9.0f / 16.0f);
    // At the full width of 508 the image would be about 337 high, more than the 250 available, so
    // the height is the limit and the width shrinks to 377.25.
    const LayerImageSize tall = fitLayerImage(508.0f, 250.0f, 1.509f); // height-limited
    EXPECT_FLOAT_EQ(tall.height, 250.0f);
    EXPECT_FLOAT_EQ(tall.width, 250.0f * 1.509f);
}

// A campaign page in the started app, with the layer's view of it.
struct LayerPage {
    explicit LayerPage(const char* device = "iphone", const char* scene = "M4_folgen") : f(device)
    {
        f.start();
        f.host.advance(8000);
        f.app().scenes().switchToScene(scene, SceneTransition::fadeThrough, 200);
        f.host.advance(1000);
    }
    // page() and layer() go through the scene now on screen, so they need an InfoBuilderScene
    // there. After leaving the campaign page, tests use shows() instead.
    InfoPage& page() { return *dynamic_cast<InfoBuilderScene*>(f.scene(f.onScreen()))->page(); }
    void turn(DeviceOrientation o)
    {
        f.host.platform().orientation().turn(o);
        // No time passes, which lets a test see the fade at its very start.
        f.host.advance(0);
    }
    // Scrolls so that the image's top edge lies at screen y.
    void scrollImageTo(std::size_t n, float screenY)
    {
        ScrollView& scroller = page().scrollView();
        const float now = page().images().at(n).image->localToStage({0, 0}).y;
        // For an image at 120 that should lie at 200 the bracket is −80, so the offset grows by 80
        // and the page moves down.
        scroller.setContentOffset(scroller.contentOffset() - (now - screenY));
        f.host.advance(0);
    }
    std::vector<std::string> shownImages()
    {
        std::vector<std::string> files;
        // The whole stage is searched and not just the scene, so a layer that outlives its page is
        // still found.
        for (const VisibleImage& i : visibleImages(f.host.platform().stage())) {
            files.push_back(i.image->file());
        }
        return files;
    }
    bool shows(const std::string& file)
    {
        const auto files = shownImages();
        return std::find(files.begin(), files.end(), file) != files.end();
    }
    InfoImageLayer& layer() { return *dynamic_cast<InfoBuilderScene*>(f.scene(f.onScreen()))->imageLayer(); }
    InfoImageOverlay::State state() { return layer().overlay.state(); }

    StartedAppFixture f;
};

// sharpE belongs to the first image of M4_folgen and sharpD to the second. The scale of 2.34 lies
// between 2 and 3, hence "@40".
constexpr const char* sharpE = "images/mehr_infoillu_e@40.png"; // iphone: 750 / 320 = 2.34 pixels a unit
constexpr const char* sharpD = "images/mehr_infoillu_d@40.png";

TEST(ImageLayer, WideImagesCarryThePlusIconAndTheirCaptionOnPhonesOnly)
{
    LayerPage phone;
    const auto& images = phone.page().images();
    ASSERT_EQ(images.size(), 2u);
    for (std::size_t n = 0; n < images.size(); ++n) {
        EXPECT_TRUE(images[n].hasScreenOverlay);
        // The record's item is its index in the page's list, and the caption with the same index
        // supplies the text for the layer.
        EXPECT_EQ(images[n].item, static_cast<int>(n));
        EXPECT_EQ(images[n].subTitle, phone.page().captions()[n].subTitle);
    }
    // At the full phone width the height is 320 × 1060 / 1600 = 212.
    EXPECT_FLOAT_EQ(images[0].image->height(), 212.0f); // 1600 : 1060 still counts
    EXPECT_TRUE(phone.layer().watch.isArmed());

    LayerPage tablet("ipad");
    EXPECT_FALSE(tablet.page().images()[0].hasScreenOverlay);
    EXPECT_FALSE(tablet.shows("images/icon_bild_overlay_plus.png"));
    tablet.scrollImageTo(0, 200.0f);
    tablet.turn(DeviceOrientation::landscapeRight);
    EXPECT_EQ(tablet.state(), InfoImageOverlay::State::none);
    // The image's top edge was put at 200, so this tap lands 60 below it and would open the layer
    // on a phone.
    tablet.f.host.tapAt({300.0f, 260.0f});
    tablet.f.host.advance(500);
    EXPECT_EQ(tablet.state(), InfoImageOverlay::State::none);
}

TEST(ImageLayer, OpensFadesInClosesAndIgnoresRequestsMeanwhile)
{
    LayerPage p;
    p.scrollImageTo(0, 200.0f);
    p.turn(DeviceOrientation::landscapeRight);
    EXPECT_EQ(p.state(), InfoImageOverlay::State::fadingIn);
    p.f.host.advance(300);
    EXPECT_TRUE(p.shows(sharpE));
    EXPECT_EQ(p.state(), InfoImageOverlay::State::open);
    EXPECT_TRUE(p.f.host.findText(p.page().captions()[0].subTitle));
    // The sharp file is held only as long as the layer needs it; the last check of this test is
    // the counterpart.
    EXPECT_TRUE(p.f.host.platform().images().isLoadedExact(sharpE));

    p.turn(DeviceOrientation::landscapeLeft); // ignored
    EXPECT_EQ(p.state(), InfoImageOverlay::State::open);
    p.turn(DeviceOrientation::portrait);
    EXPECT_EQ(p.state(), InfoImageOverlay::State::fadingOut);
    // The request is dropped and not queued: the phone stays in landscape, yet 250 later the state
    // is none and no second layer has opened.
    p.turn(DeviceOrientation::landscapeRight); // no new layer while one fades out
    p.f.host.advance(100);
    EXPECT_EQ(p.state(), InfoImageOverlay::State::fadingOut);
    p.f.host.advance(150);
    EXPECT_EQ(p.state(), InfoImageOverlay::State::none);
    EXPECT_FALSE(p.shows(sharpE));
    EXPECT_FALSE(p.f.host.platform().images().isLoadedExact(sharpE)); // released on close
}

TEST(ImageLayer, CoversTheScreenToItsLastPixels)
{
    // The two phones have different numbers of pixels per unit, so rounding could leave an
    // uncovered line at the right or bottom edge on one of them only.
    for (const char* device : {"iphone", "android-phone"}) {
        SCOPED_TRACE(device);
        LayerPage p(device);
        p.scrollImageTo(0, 200.0f);
        p.turn(DeviceOrientation::landscapeRight);
        p.f.host.advance(400);
        ASSERT_EQ(p.state(), InfoImageOverlay::State::open);
        TempDir dir;
        // The saved file is not read back; the checks below read the pixels from the offscreen
        // target after this capture.
        ASSERT_TRUE(p.f.host.capture(dir.path() / "layer.png"));
        const OffscreenTarget& target = *p.f.host.platform().offscreen();
        const ColorToken ground = p.f.app().design().Mehr.screenBg;
        const int right = target.pixelWidth() - 1;
        const int bottom = target.pixelHeight() - 1;
        // The bottom corners and the middles of the right and the bottom edge (the
        // status bar strip stays on top).
        for (const auto& [x, y] : {std::pair{right, bottom}, std::pair{0, bottom},
                                   std::pair{right / 2, bottom}, std::pair{right, bottom / 2}}) {
            EXPECT_TRUE(testing::near(target.pixel(x, y), ground, 2)) << x << " " << y;
        }
    }
}

TEST(ImageLayer, TheWatchOpensTheUpperImageInViewBelowTheBar)
{
    struct Case {
        const char* what;
        std::size_t image;
        float top;          // screen y of the image's top edge; negative: that far above the screen's bottom
        const char* opened; // null: nothing opens
    };
    // The bar's bottom is at 64 on the iphone; the window ends 20 above the screen's bottom.
    const Case cases[] = {
        {"first in view", 0, 70.0f, sharpE},
        {"first under the bar: the second", 1, 300.0f, sharpD},
        {"first just under the bar, second below the screen", 0, 63.5f, nullptr},
        {"second less than 20 above the bottom", 1, -19.5f, nullptr},
        {"second just in view", 1, -21.0f, sharpD},
    };
    for (const Case& c : cases) {
        LayerPage p;
        const float screenHeight = p.f.host.platform().contentArea().height;
        // A negative top counts from the screen's bottom. At −19.5 the edge is half a unit too low
        // for the window that ends 20 above the bottom, at −21 it is one unit inside.
        p.scrollImageTo(c.image, c.top < 0.0f ? screenHeight + c.top : c.top);
        if (c.image == 1) {
            // The upper image wins when both are in view, so a case about the second one proves
            // something only if the first has already gone under the bar.
            ASSERT_LT(p.page().images()[0].image->localToStage({0, 0}).y, 64.0f) << c.what;
        }
        p.turn(DeviceOrientation::landscapeRight);
        p.f.host.advance(400);
        if (c.opened == nullptr) {
            EXPECT_EQ(p.state(), InfoImageOverlay::State::none) << c.what;
        } else {
            EXPECT_TRUE(p.shows(c.opened)) << c.what;
        }
    }
}

TEST(ImageLayer, TheReasonsPageOpensItsChartInTheSharpFileOfTheScreen)
{
    struct Case {
        const char* device;
        const char* file;
    };
    // The iphone's 2.34 pixels per unit lead to "@40"; the android phone's scale falls into the
    // step that gives "@60".
    const Case cases[] = {{"iphone", "images/mehr_infoillu_c@40.png"}, {"android-phone", "images/mehr_infoillu_c@60.png"}};
    for (const Case& c : cases) {
        LayerPage p(c.device, "M3_gruende");
        p.scrollImageTo(0, 200.0f);
        p.turn(DeviceOrientation::landscapeRight);
        p.f.host.advance(400);
        EXPECT_TRUE(p.shows(c.file)) << c.device;
        // The stage shows what is drawn, shownFile() what the overlay believes it shows; the two
        // must agree.
        EXPECT_EQ(p.layer().overlay.shownFile(), c.file);
        const std::string caption = p.page().captions().at(0).subTitle;
        EXPECT_NE(caption.find('\n'), std::string::npos) << "two lines: " << caption;
        const auto shown = p.f.host.findText(caption);
        ASSERT_TRUE(shown) << c.device;
        // Turned: the caption's bottom edge lies 10 from the screen's left edge, its start
        // below the status bar and the layer's and the caption's own margins.
        EXPECT_NEAR(shown->bounds.xMin, 10.0f, 0.01f);
        EXPECT_NEAR(shown->bounds.yMin, p.f.app().design().StatusBarHeight + 20.0f, 0.01f);
    }
}

TEST(ImageLayer, ATapOpensADragScrollsAndATapOnTheLayerClosesIt)
{
    LayerPage p;
    p.scrollImageTo(0, 200.0f);
    // The drag starts at the very point that is tapped later, so the movement alone decides
    // between scrolling and opening.
    p.f.host.drag({160.0f, 260.0f}, {160.0f, 200.0f}, 300);
    p.f.host.advance(500);
    EXPECT_EQ(p.state(), InfoImageOverlay::State::none);

    // The drag has moved the page, so the image must be brought back before the tap can hit it.
    p.scrollImageTo(0, 200.0f);
    p.f.host.tapAt({160.0f, 260.0f});
    p.f.host.advance(400);
    ASSERT_EQ(p.state(), InfoImageOverlay::State::open);
    p.f.host.tapAt({60.0f, 60.0f}); // the navigation bar's place: the layer takes it
    p.f.host.advance(400);
    EXPECT_EQ(p.state(), InfoImageOverlay::State::none);
    EXPECT_EQ(p.f.onScreen(), "M4_folgen");
}

TEST(ImageLayer, LeavingFadesTheLayerOverTheNextSceneAndTurnsActNoMore)
{
    LayerPage p;
    p.scrollImageTo(0, 200.0f);
    p.turn(DeviceOrientation::landscapeRight);
    p.f.host.advance(400);
    p.f.host.key("back");
    // After 50 the next scene already counts as the one on screen, while the layer is still fading
    // out above it.
    p.f.host.advance(50);
    EXPECT_NE(p.f.onScreen(), "M4_folgen");
    EXPECT_TRUE(p.shows(sharpE)); // still above whatever comes
    p.f.host.advance(1000);
    EXPECT_FALSE(p.shows(sharpE));
    // The watch has to be off once the page is left, or this turn would open a layer over a
    // foreign scene. Both sharp files are checked, so it does not matter which image would have
    // been chosen.
    p.turn(DeviceOrientation::landscapeRight);
    p.f.host.advance(400);
    EXPECT_FALSE(p.shows(sharpE));
    EXPECT_FALSE(p.shows(sharpD));
}

TEST(ImageLayer, AMissingSharpFileFallsBackToItsFiftyThenThePageImage)
{
    struct Case {
        const char* failing; // the reads of paths with this part fail
        const char* shown;
    };
    // The first pattern breaks only the "@40" file, so "@50" steps in. The second matches every
    // name with an "@" suffix, including "@50", and leaves the plain page image as the last
    // resort.
    const Case cases[] = {
        {"mehr_infoillu_e@40.png", "images/mehr_infoillu_e@50.png"},
        {"mehr_infoillu_e@", "images/mehr_infoillu_e.png"},
    };
    for (const Case& c : cases) {
        LayerPage p;
        // The fault is set after the page was opened and before the turn, so it hits the layer's
        // reads and not the loading of the page.
        p.f.host.files().fail(FileCall::readAll, c.failing);
        p.scrollImageTo(0, 200.0f);
        p.turn(DeviceOrientation::landscapeRight);
        p.f.host.advance(400);
        EXPECT_TRUE(p.shows(c.shown)) << c.shown;
    }
}

} // namespace
} // namespace olv
