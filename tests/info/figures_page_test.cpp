// The figures page: its video tile and the player, the turned phone, the image layer
// beside the poster and what the page keeps while it stays loaded.
#include "info/M2_zahlen.h"
#include "shell/support/started_app_fixture.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

using testing::StartedAppFixture;

// Every test builds a FiguresPage, which starts the app on a simulated device, lets the start run
// its course and switches to M2_zahlen. The tests then act as the outside world does, with taps,
// drags, turns of the device and ends reported by the fake player, and compare what the scene, its
// image layer and the player say afterwards. Each helper that triggers something also advances the
// host clock, so its effect can be checked on the next line. scene() looks the scene up on every
// call, so it may only be used while M2_zahlen is loaded.
struct FiguresPage {
    explicit FiguresPage(const char* device = "iphone") : f(device)
    {
        f.start();
        f.host.advance(8000);
        f.app().scenes().switchToScene("M2_zahlen", SceneTransition::fadeThrough, 200);
        f.host.advance(1000);
    }
    M2_zahlen& scene() { return *dynamic_cast<M2_zahlen*>(f.scene("M2_zahlen")); }
    FakeVideoPlayer& video() { return *f.host.platform().fakeVideo(); }
    Point posterCentre()
    {
        // The bounds are read in stage coordinates on each call, so the point follows the poster
        // after a scroll.
        const Bounds b = scene().poster()->stageBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }
    void tapPoster()
    {
        f.host.tapAt(posterCentre());
        f.host.advance(300);
    }
    void turn(DeviceOrientation o)
    {
        f.host.platform().orientation().turn(o);
        f.host.advance(400);
    }
    void endVideo(VideoEnd how)
    {
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(video().end(how));
        f.host.advance(0);
    }
    // Scrolls so that the top edge of `object` lies at screen y.
    void scrollTo(const DisplayObject& object, float screenY)
    {
        ScrollView& scroller = scene().page()->scrollView();
        // The content offset falls as the page moves up. With the object at 300 and a wanted
        // screenY of 200 the difference is 100, so the offset drops by 100 and the object rises to
        // 200.
        scroller.setContentOffset(scroller.contentOffset() - (object.localToStage({0, 0}).y - screenY));
        f.host.advance(0);
    }
    InfoImageOverlay::State layerState() { return scene().imageLayer()->overlay.state(); }

    StartedAppFixture f;
};

constexpr const char* film = "video/olv_erklaervideo_960x540_65p.mp4";

TEST(FiguresPage, ShowsItsBandAndFirstHeadingAndPlaysTheFilmFromThePoster)
{
    FiguresPage p;
    EXPECT_TRUE(p.f.host.findText("Die Zahlen"));
    EXPECT_TRUE(p.f.host.findText("Wieviel werfen wir weg?"));
    EXPECT_EQ(p.scene().page()->headings().front()->text(), "JEDES ACHTE LEBENSMITTEL, DAS WIR KAUFEN, WERFEN WIR WEG.");
    // The poster takes the phone's column width of 280 and keeps the ratio 532 : 945, which gives
    // a height of about 157.6.
    EXPECT_FLOAT_EQ(p.scene().poster()->height(), 280.0f * 532.0f / 945.0f);
    // Since the poster is not in this list, images()[0] is the first infographic, and the later
    // tests rely on that.
    EXPECT_EQ(p.scene().page()->images().size(), 2u) << "the poster is no page image";
    EXPECT_FALSE(p.scene().videoIsPlaying());
    p.tapPoster();
    EXPECT_EQ(p.video().started(), std::vector<std::string>{film});
    EXPECT_TRUE(p.scene().videoIsPlaying());
}

TEST(FiguresPage, ATapWhilePlayingDoesNothingAndEveryEndAllowsTheNextPlay)
{
    FiguresPage p;
    p.tapPoster();
    p.tapPoster();
    EXPECT_EQ(p.video().started().size(), 1u);
    // Both ways of ending must clear the playing state, or the next tap would be swallowed like
    // the second one above. One start before the loop and one in each of its two rounds make the
    // three counted at the end.
    for (VideoEnd how : {VideoEnd::finished, VideoEnd::failed}) {
        p.endVideo(how);
        EXPECT_FALSE(p.scene().videoIsPlaying());
        p.tapPoster();
        EXPECT_TRUE(p.scene().videoIsPlaying());
    }
    EXPECT_EQ(p.video().started().size(), 3u);
}

TEST(FiguresPage, AStartThatFailsLeavesThePosterReadyForTheNextTap)
{
    FiguresPage p;
    // The fault matches any path that contains this part, so reading the film fails until
    // healAll().
    p.f.host.files().fail(FileCall::readAll, "olv_erklaervideo");
    p.tapPoster();
    EXPECT_FALSE(p.scene().videoIsPlaying());
    p.f.host.files().healAll();
    p.tapPoster();
    EXPECT_TRUE(p.scene().videoIsPlaying());
}

TEST(FiguresPage, ADragFromThePosterScrollsAndPlaysNothing)
{
    FiguresPage p;
    const Point from = p.posterCentre();
    const float before = p.scene().page()->scrollView().contentOffset();
    p.f.host.drag(from, {from.x, from.y - 120.0f}, 400);
    // The long wait gives a playback that was wrongly started with a delay time to show up.
    p.f.host.advance(2000);
    EXPECT_TRUE(p.video().started().empty());
    EXPECT_LT(p.scene().page()->scrollView().contentOffset(), before);
}

TEST(FiguresPage, TurningPlaysWithThePosterUpToFortyUnderTheBar)
{
    struct Case {
        float posterTop; // screen y; the bar's bottom is at 64
        bool plays;
    };
    // The limit is 64 − 40 = 24 and is strict: a top edge at 24.5 still plays, one at exactly 24.0
    // does not.
    const Case cases[] = {{200.0f, true}, {24.5f, true}, {24.0f, false}, {-100.0f, false}};
    for (const Case& c : cases) {
        // A new page for each case keeps a running film or an old scroll position from leaking
        // into the next one.
        FiguresPage p;
        p.scrollTo(*p.scene().poster(), c.posterTop);
        p.turn(DeviceOrientation::landscapeRight);
        EXPECT_EQ(p.scene().videoIsPlaying(), c.plays) << c.posterTop;
        if (c.plays) {
            EXPECT_EQ(p.layerState(), InfoImageOverlay::State::none) << "no layer beside the film";
            p.turn(DeviceOrientation::portrait);
            EXPECT_TRUE(p.video().isPlaying()) << "portrait does not stop the film";
        }
    }
}

TEST(FiguresPage, WithThePosterOutOfViewTurningOpensTheInfographic)
{
    FiguresPage p;
    // With the first infographic at 200 the poster has left the range in which a turn plays the
    // film, so the same turn goes to the image layer.
    p.scrollTo(*p.scene().page()->images()[0].image, 200.0f);
    p.turn(DeviceOrientation::landscapeRight);
    EXPECT_TRUE(p.video().started().empty());
    EXPECT_EQ(p.scene().imageLayer()->overlay.shownFile(), "images/mehr_infoillu_a@40.png");
    p.turn(DeviceOrientation::portrait);
    p.f.host.advance(300);
    EXPECT_EQ(p.layerState(), InfoImageOverlay::State::none);
}

TEST(FiguresPage, AReturnWhileLoadedKeepsScrollAndTitleAndTurningStillWorks)
{
    FiguresPage p;
    // The address is kept to prove later that the return shows the same scene object and not a
    // second build.
    M2_zahlen* first = &p.scene();
    p.scrollTo(*p.scene().page()->images()[0].image, 200.0f);
    const float offset = p.scene().page()->scrollView().contentOffset();
    p.f.app().scenes().switchToScene("M3_gruende", SceneTransition::fadeThrough, 200);
    p.f.host.advance(1000);
    p.f.host.tapAt({20.0f, 42.0f}); // the navigation bar's back button walks the history
    p.f.host.advance(1000);
    ASSERT_EQ(p.f.onScreen(), "M2_zahlen");
    EXPECT_EQ(&p.scene(), first) << "not rebuilt";
    EXPECT_FLOAT_EQ(p.scene().page()->scrollView().contentOffset(), offset);
    EXPECT_TRUE(p.f.host.findText("Die Zahlen"));
    // Leaving the page must not disarm the orientation watch for good: after the return it has to
    // react again.
    p.turn(DeviceOrientation::landscapeRight);
    EXPECT_NE(p.layerState(), InfoImageOverlay::State::none);
}

TEST(FiguresPage, OnATabletOnlyATapPlays)
{
    FiguresPage p("ipad");
    p.scrollTo(*p.scene().poster(), 200.0f);
    p.turn(DeviceOrientation::landscapeRight);
    EXPECT_TRUE(p.video().started().empty());
    // On a tablet the watch is never armed here, so the turn starts neither the film nor the layer
    // although the poster is well in view.
    EXPECT_FALSE(p.scene().imageLayer()->watch.isArmed());
    p.tapPoster();
    EXPECT_EQ(p.video().started().size(), 1u);
}

TEST(FiguresPage, AnEndAfterThePageWasUnloadedTouchesNothing)
{
    FiguresPage p;
    p.tapPoster();
    p.f.app().scenes().switchToScene("M3_gruende", SceneTransition::fadeThrough, 200);
    p.f.host.advance(1000);
    // The scene is unloaded only after another one is shown. The player outlives it, so the film
    // can still report its end below.
    p.f.app().scenes().unloadScene("M2_zahlen");
    p.f.host.advance(0);
    ASSERT_FALSE(p.f.app().scenes().isSceneLoaded("M2_zahlen"));
    p.endVideo(VideoEnd::finished); // reaches no destroyed page (ASan would tell)
    p.f.app().scenes().switchToScene("M2_zahlen", SceneTransition::slideBack, 300);
    p.f.host.advance(1000);
    ASSERT_EQ(p.f.onScreen(), "M2_zahlen");
    EXPECT_FALSE(p.scene().videoIsPlaying()) << "a new load starts without a playback";
}

} // namespace
} // namespace olv
