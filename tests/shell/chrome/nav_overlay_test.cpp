/*
 * Drives the overlay menu inside a running app with simulated touches and a clock that moves only
 * when a test advances it. Most tests share a fixture that starts the app on a copy of the shipped
 * database, open the menu through its button, and then read rows, shadows, navigation state and
 * the scene on screen. Flags change at the touch itself, whereas fades, scrolling and scene
 * changes need time to pass before they can be checked. The last tests build their own app to
 * check the layout on other screens.
 */
#include "platform/testing/temp_dir.h"
#include "shell/database/migrations.h"
#include "shell/support/app_fixture.h"
#include "shell/support/finger.h"
#include "support/database_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace olv {
namespace {

using testing::AppFixture;
using testing::centreOf;
using testing::Finger;

// The app's olvDataBase on a copy of the shipped database.
void openShippedCopy(AppFixture& f, const TempDir& dir)
{
    // Tests write to this database, so they work on a copy and leave the shipped file as it is.
    // The copy lives in dir, which has to outlast the app.
    const auto path = dir.path() / "olvapp-database2.sqlite";
    std::filesystem::copy_file(testing::shippedDatabaseFile(), path);
    f.app->olvDataBase() = std::move(*Database::open(path));
    EXPECT_TRUE(runStartUpMigration(f.app->olvDataBase()));
}

// The app on the search scene with the counts of start-up and the title scene.
struct Overlay : ::testing::Test {
    // Declared before the app so that it is destroyed after it, while the app's database lies
    // inside.
    TempDir dir;
    AppFixture f;

    void SetUp() override
    {
        // The database has to be in place before the app starts. The amounts are set after the
        // start, so the tests know them whatever start-up stored.
        openShippedCopy(f, dir);
        f.startApp();
        f.host.advance(1000);
        f.state().amountAvailRecipe = 230;
        f.state().searchRecipeAmount = 230;
        f.state().amountAvailMentor = 12;
    }

    Database& db() { return f.app->olvDataBase(); }

    // The menu button is a toggle: calling this while the menu is open would close it. The 200 ms
    // let the fade finish.
    void open()
    {
        f.host.tapAt(centreOf(*f.chrome->menuSensor()));
        f.host.advance(200);
    }

    // The number must be that of an existing row, since the pointer is dereferenced unchecked.
    NavOverlayRow& row(int number) { return *f.overlay().row(number); }
    std::string subtitle(int number) { return row(number).subtitle->text(); }
    std::string count(int number) { return row(number).count->text(); }
};

TEST_F(Overlay, TheFirstOpeningShowsEntryTwoHighlightedWithTheCountsOfTheStart)
{
    open();
    EXPECT_TRUE(f.state().navOverlayIsVisible);
    EXPECT_FLOAT_EQ(f.overlay().group()->alpha, 1.0f);
    EXPECT_EQ(subtitle(2), "230 Rezepte insgesamt");
    EXPECT_EQ(count(2), "230");
    EXPECT_EQ(subtitle(4), "12 Sterneköche und andere");
    EXPECT_EQ(subtitle(3), "noch keine Lieblingsrezepte");
    EXPECT_EQ(count(3), "");
    // With no favourites the row swaps its icon for a second one; exactly one of the two is
    // visible.
    EXPECT_FALSE(row(3).icon->isVisible);
    EXPECT_TRUE(row(3).emptyIcon->isVisible);
    EXPECT_EQ(subtitle(5), "Rezepte auf dem neuesten Stand");
    EXPECT_EQ(subtitle(7), "ist leer");
    EXPECT_EQ(subtitle(8), "ist leer");
    EXPECT_EQ(subtitle(10), "Tipps zu Lagerung und Haltbarkeit");
    // These nine numbers are the rows that can be highlighted; 1, 6 and 9 are left out. One row is
    // at full alpha, the others rest at 0.6.
    for (int n : {2, 3, 4, 5, 7, 8, 10, 11, 12}) {
        EXPECT_FLOAT_EQ(row(n).entryGroup->alpha, n == 2 ? 1.0f : 0.6f) << n;
    }
    for (const char* text : {"ZUBEREITEN", "Rezepte", "Kochpaten", "Olvenar!", "Du kannst das ändern."}) {
        EXPECT_TRUE(f.host.findText(text)) << text;
    }
}

TEST_F(Overlay, FreshRecipesReplaceTheTotalAndAnEmptyResultShowsAStar)
{
    f.state().freshRecipeListAmount = 10;
    f.state().searchRecipeAmount = 0;
    open();
    EXPECT_EQ(subtitle(2), "davon 10 neu");
    EXPECT_EQ(count(2), "*");
}

TEST_F(Overlay, EveryOpeningReadsTheCountsAfreshAndStoresTheFavourites)
{
    open();
    // The rows change while the menu is closed and nothing tells the overlay, so the new texts can
    // only come from a read at the next opening.
    f.chrome->hideNavOverlay();
    f.host.advance(200);
    EXPECT_TRUE(db().execute("UPDATE olvapp_recipe SET favorite = '1' WHERE uid IN (SELECT uid FROM olvapp_recipe LIMIT 3)"));
    EXPECT_TRUE(db().execute("UPDATE olvapp_recipe SET onplanner = 1 WHERE uid IN (SELECT uid FROM olvapp_recipe LIMIT 1)"));
    open();
    EXPECT_EQ(count(3), "3");
    EXPECT_EQ(subtitle(3), "Deine Lieblingsrezepte");
    EXPECT_TRUE(row(3).icon->isVisible);
    EXPECT_FALSE(row(3).emptyIcon->isVisible);
    // Opening also writes the number back into the shared state, not just into the row.
    EXPECT_EQ(f.state().favoriteRecipeListAmount, 3);
    EXPECT_EQ(subtitle(7), "1 Rezept");
    EXPECT_EQ(count(7), "1");
}

TEST_F(Overlay, AnEntryClosesTheMenuHighlightsItselfAndFadesToItsScene)
{
    open();
    ASSERT_TRUE(f.host.tapText("Kochpaten"));
    // Checked without advancing the clock: the flag, the highlight and the scene name switch at
    // the tap, while the fade still runs. The overlay itself is hidden only later.
    EXPECT_FALSE(f.state().navOverlayIsVisible);
    EXPECT_EQ(f.state().navOverlayHiliteStatus, 4);
    EXPECT_EQ(f.onScreen(), "R5_kochpatenliste");
    EXPECT_TRUE(f.app->scenes().isTransitioning());
    f.host.advance(1000);
    EXPECT_TRUE(f.overlay().isHidden());
    EXPECT_FLOAT_EQ(row(4).entryGroup->alpha, 1.0f);
    EXPECT_FLOAT_EQ(row(2).entryGroup->alpha, 0.6f);
    EXPECT_TRUE(f.state().NavTitleHorizAnimation); // the title faded in place, then the flag came back
    EXPECT_FLOAT_EQ(f.chrome->currentTitle()->x, f.layout().TitleIndentX);
}

TEST_F(Overlay, AnEntryOfTheSceneOnScreenOnlyClosesTheMenu)
{
    open();
    ASSERT_TRUE(f.host.tapText("Rezepte"));
    f.host.advance(1000);
    EXPECT_EQ(f.onScreen(), "R1_suche");
    EXPECT_TRUE(f.overlay().isHidden());
    // No transition may start, as the entry's scene is already the one on screen.
    EXPECT_FALSE(f.app->scenes().isTransitioning());
}

struct CountAreaCase {
    int resultAmount;
    const char* onScreenBefore;
    const char* onScreenAfter;
};

TEST_F(Overlay, TheCountAreaOpensTheResultListOrTheOnlyRecipe)
{
    // One result leads straight to the recipe, several lead to the list, and a target already on
    // screen just closes the menu. The cases share one app, so each starts from the scene the
    // previous one left.
    const CountAreaCase cases[] = {
        {1, "R1_suche", "R3_rezept"},
        {5, "R1_suche", "R2_rezepteliste"},
        {5, "R2_rezepteliste", "R2_rezepteliste"},
        {1, "R3_rezept", "R3_rezept"},
    };
    for (const CountAreaCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.resultAmount << " on " << c.onScreenBefore);
        // Going only when needed avoids a change to the scene that is already showing.
        if (f.onScreen() != c.onScreenBefore) {
            f.go(c.onScreenBefore);
            f.host.advance(1000);
        }
        f.state().searchRecipeAmount = c.resultAmount;
        open();
        f.host.tapAt(centreOf(*row(2).countArea));
        f.host.advance(1000);
        EXPECT_EQ(f.onScreen(), c.onScreenAfter);
        EXPECT_TRUE(f.overlay().isHidden());
    }
}

TEST_F(Overlay, TheMenuAlwaysOpensAtItsTop)
{
    open();
    // The test needs a list longer than its view, otherwise there is nothing to scroll.
    ASSERT_FALSE(f.overlay().listFits());
    ScrollView& list = f.overlay().listView();
    const Point start = centreOf(*row(8).sensor);
    f.host.drag(start, {start.x, start.y - 150.0f}, 300);
    f.host.advance(2000);
    // The offset shrinks as the list moves up, so a value below topOffset means it is scrolled.
    ASSERT_LT(list.contentOffset(), list.topOffset());
    EXPECT_FLOAT_EQ(f.overlay().topEdgeShadow()->alpha, 0.5f);

    f.host.tapAt(centreOf(*f.chrome->menuSensor()));
    f.host.advance(50);
    EXPECT_LT(list.contentOffset(), list.topOffset()); // closing: still where it was
    // By 150 ms after the tap the list is back at its top. The jump is held back during the fade,
    // where it would be seen.
    f.host.advance(100);
    EXPECT_FLOAT_EQ(list.contentOffset(), list.topOffset());
    EXPECT_FLOAT_EQ(f.overlay().topEdgeShadow()->alpha, 0.0f);
    EXPECT_FLOAT_EQ(f.overlay().bottomEdgeShadow()->alpha, 0.5f);
    open();
    EXPECT_FLOAT_EQ(list.contentOffset(), list.topOffset());
}

TEST_F(Overlay, TheEdgeShadowsFollowTheList)
{
    open();
    ScrollView& list = f.overlay().listView();
    EXPECT_FLOAT_EQ(f.overlay().topEdgeShadow()->alpha, 0.0f);
    EXPECT_FLOAT_EQ(f.overlay().bottomEdgeShadow()->alpha, 0.5f);
    const Point start = centreOf(*row(10).sensor);
    // 300 units are more than the list can scroll, so it ends exactly at its bottom. The 2000 ms
    // let it come to rest before the shadows are read.
    f.host.drag(start, {start.x, start.y - 300.0f}, 300);
    f.host.advance(2000);
    EXPECT_FLOAT_EQ(list.contentOffset(), list.bottomOffset());
    EXPECT_FLOAT_EQ(f.overlay().topEdgeShadow()->alpha, 0.5f);
    EXPECT_FLOAT_EQ(f.overlay().bottomEdgeShadow()->alpha, 0.0f);
    f.host.drag(start, {start.x, start.y + 300.0f}, 300);
    f.host.advance(2000);
    EXPECT_FLOAT_EQ(f.overlay().topEdgeShadow()->alpha, 0.0f);
    EXPECT_FLOAT_EQ(f.overlay().bottomEdgeShadow()->alpha, 0.5f);
}

// A finger's path from the middle of an entry, and whether lifting it there still triggers that
// entry.
struct EntryMove {
    float dx, dy;
    bool acts;
};

TEST_F(Overlay, AnEntryHoldsWithinTenUnitsAndHandsTheTouchToTheListBeyond)
{
    // Ten units is still inside the limit, and each axis is measured on its own: 10,10 lies about
    // 14 units away in a straight line and still acts.
    const EntryMove moves[] = {{10, 10, true}, {-10, -10, true}, {11, 0, false}, {0, -11, false}};
    for (const EntryMove& m : moves) {
        SCOPED_TRACE(::testing::Message() << m.dx << "," << m.dy);
        if (f.onScreen() != "R1_suche") {
            f.go("R1_suche");
            f.host.advance(1000);
        }
        open();
        const Point start = centreOf(*row(12).sensor);
        Finger finger(f.host, 1000);
        finger.down(start);
        finger.moveBy(m.dx, m.dy);
        // Read before the finger lifts, because the list has to take over during the move to be
        // able to scroll.
        const bool handedOver =
            f.host.platform().touches().focusOf(1000) == DisplayObjectPtr(f.overlay().listView().shared_from_this());
        EXPECT_EQ(handedOver, !m.acts);
        finger.up({start.x + m.dx, start.y + m.dy});
        f.host.advance(1000);
        EXPECT_EQ(f.onScreen(), m.acts ? "M1_mehrstart" : "R1_suche");
        // After a handover the menu is still open with the entry dimmed again. It has to be closed
        // here, or the tap in the next open() would close it instead.
        if (!m.acts) {
            EXPECT_FLOAT_EQ(row(12).entryGroup->alpha, 0.6f);
            EXPECT_FLOAT_EQ(row(12).sensor->alpha, 0.0f);
            f.chrome->hideNavOverlay();
            f.host.advance(200);
        }
    }
}

TEST_F(Overlay, APressFlashesTheSensorAndLightsTheEntry)
{
    open();
    Finger finger(f.host, 1000);
    finger.down(centreOf(*row(11).sensor));
    // The flash is a matter of time and the highlight of the touch: at 100 ms the sensor shows at
    // 0.9, at 300 ms it is gone, while the entry stays lit until the finger lifts.
    f.host.advance(100);
    EXPECT_FLOAT_EQ(row(11).sensor->alpha, 0.9f);
    EXPECT_FLOAT_EQ(row(11).entryGroup->alpha, 1.0f);
    f.host.advance(200);
    EXPECT_FLOAT_EQ(row(11).sensor->alpha, 0.0f);
    EXPECT_FLOAT_EQ(row(11).entryGroup->alpha, 1.0f); // held: stays lit
    finger.upAtStart();
    f.host.advance(1000);
    EXPECT_EQ(f.onScreen(), "G1_regelnstart");
}

TEST_F(Overlay, TheDimmingPaneClosesTheMenuThePanelDoesNot)
{
    open();
    // These texts lie on the panel, which has to swallow the taps so that they don't reach the
    // pane behind it.
    for (const char* text : {"Olvenar!", "das wir kaufen, werfen wir weg."}) {
        ASSERT_TRUE(f.host.tapText(text));
        f.host.advance(200);
        EXPECT_TRUE(f.state().navOverlayIsVisible) << text;
    }
    const Point onPanel{f.overlay().panel()->stageBounds().xMin + 5.0f, 150.0f};
    f.host.tapAt(onPanel);
    f.host.advance(200);
    EXPECT_TRUE(f.state().navOverlayIsVisible);

    Finger finger(f.host, 1000);
    finger.down({10.0f, 300.0f});
    finger.moveTo({60.0f, 400.0f}); // moving does not cancel it
    finger.up({60.0f, 400.0f});
    // The flag falls as the finger lifts, before any time passes; hiding the overlay waits for the
    // fade.
    EXPECT_FALSE(f.state().navOverlayIsVisible);
    f.host.advance(200);
    EXPECT_TRUE(f.overlay().isHidden());
    EXPECT_EQ(f.onScreen(), "R1_suche");
}

TEST_F(Overlay, WhileOpenNothingReachesTheScreenBeneathButTheMenuButton)
{
    open();
    // The back button is covered by the pane, while the menu button stays reachable so that it can
    // close the menu.
    EXPECT_EQ(f.host.platform().touches().hitTest(centreOf(*f.chrome->backSensor())), f.overlay().dimmingPane());
    EXPECT_EQ(f.host.platform().touches().hitTest(centreOf(*f.chrome->menuSensor())), f.chrome->menuSensor());
    f.chrome->hideNavOverlay();
    f.host.advance(200);
    // A hidden pane must no longer catch touches, or the screen would stay blocked after closing.
    EXPECT_NE(f.host.platform().touches().hitTest({100.0f, 300.0f}), f.overlay().dimmingPane());
}

TEST_F(Overlay, EntryFiveStartsTheUpdateAndTheMenuStaysOpen)
{
    int starts = 0;
    // The callback only counts, so the test sees that one tap starts one update without running
    // it.
    f.overlay().setStartUpdateByUser([&starts] { ++starts; });
    open();
    ASSERT_TRUE(f.host.tapText("Aktualisierung"));
    f.host.advance(1000);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(f.state().navOverlayIsVisible);
    EXPECT_FALSE(f.overlay().isHidden());
    EXPECT_EQ(f.onScreen(), "R1_suche");
    EXPECT_FLOAT_EQ(row(5).entryGroup->alpha, 1.0f); // until the update fades it back

    // Moving the highlight to another entry normally dims the rest, but the update entry is
    // exempt. Only fadeUpdateEntryOut brings it back to 0.6.
    f.chrome->setNavOverlayHilite(7);
    EXPECT_FLOAT_EQ(row(5).entryGroup->alpha, 1.0f);
    f.overlay().fadeUpdateEntryOut();
    f.host.advance(200);
    EXPECT_FLOAT_EQ(row(5).entryGroup->alpha, 0.6f);
}

TEST_F(Overlay, TheUpdateIconRunsAtMostOneHundredSixtyLoopsARun)
{
    Sprite& icon = *row(5).updateIcon;
    EXPECT_EQ(icon.frame(), 1);
    EXPECT_FALSE(icon.isPlaying());
    // 16 frames in 533.328 ms make 33.333 ms a frame. Frame numbers start at 1.
    EXPECT_EQ(icon.sheet().frameCount, 16);
    EXPECT_DOUBLE_EQ(icon.sheet().loopTimeMs, 533.328);

    f.overlay().playUpdateIcon();
    // Just under 50 loops, so the first run is stopped well before its limit.
    f.host.advance(50 * 533);
    EXPECT_TRUE(icon.isPlaying());
    f.overlay().stopUpdateIcon();
    EXPECT_FALSE(icon.isPlaying());
    EXPECT_EQ(icon.frame(), 1);

    // A second run counts its own loops.
    f.overlay().playUpdateIcon();
    // 160 loops of 533.328 ms take about 85,332 ms, so the icon still plays at 85,000 and has
    // stopped at 85,500. Had the first run's 50 loops been counted too, it would have stopped
    // after some 58,700 ms.
    f.host.advance(85000);
    EXPECT_TRUE(icon.isPlaying());
    f.host.advance(500);
    EXPECT_FALSE(icon.isPlaying());
}

TEST_F(Overlay, TheUpdateSubtitleShowsWhatTheUpdateSets)
{
    // Set while the menu is closed: opening refreshes the other counts but must leave this text
    // alone.
    f.overlay().setUpdateSubtitle("Frage den Status ab ...");
    open();
    EXPECT_EQ(subtitle(5), "Frage den Status ab ...");
}

// A phone screen tall enough for the whole list.
PlatformConfig tallPhone()
{
    // Only the height changes, so the phone's width and layout stay and the whole list gets room.
    PlatformConfig config = test::headlessConfig("iphone");
    config.profile.screenPixelHeight = 2200;
    return config;
}

TEST(OverlayThatFits, IsLockedWithoutEdgeShadowsAndEntriesLetGoOfADrag)
{
    AppFixture f(tallPhone());
    f.startApp();
    f.host.advance(1000);
    f.host.tapAt(centreOf(*f.chrome->menuSensor()));
    f.host.advance(200);
    ASSERT_TRUE(f.overlay().listFits());
    EXPECT_TRUE(f.overlay().listView().isLocked());
    // The shadows are switched off entirely here, not just faded to alpha 0 as at the ends of a
    // list that scrolls.
    EXPECT_FALSE(f.overlay().topEdgeShadow()->isVisible);
    EXPECT_FALSE(f.overlay().bottomEdgeShadow()->isVisible);

    Finger finger(f.host, 1000);
    const Point start = centreOf(*f.overlay().row(7)->sensor);
    finger.down(start);
    // One unit past the limit the entry lets go, but a locked list must not take the touch. The
    // drag then ends without a scene change and without moving the list.
    finger.moveBy(0, -11);
    EXPECT_NE(f.host.platform().touches().focusOf(1000),
              DisplayObjectPtr(f.overlay().listView().shared_from_this()));
    finger.moveBy(0, -60);
    finger.up({start.x, start.y - 60});
    f.host.advance(1000);
    EXPECT_EQ(f.onScreen(), "R1_suche");
    EXPECT_TRUE(f.state().navOverlayIsVisible);
    EXPECT_FLOAT_EQ(f.overlay().listView().contentOffset(), f.overlay().listView().topOffset());
}

TEST(OverlayOnATablet, TheListFitsAndThePanelFollowsIt)
{
    // The app is not started: the overlay's layout is complete as soon as the fixture is built.
    AppFixture f("ipad");
    NavOverlay& overlay = f.overlay();
    EXPECT_TRUE(overlay.listFits());
    const NavOverlayLayout& l = overlay.layout();
    EXPECT_FLOAT_EQ(l.bgWidth, 768.0f * 0.618f);
    EXPECT_FLOAT_EQ(overlay.listView().viewHeight(), overlay.listView().contentHeight());
    // Here the panel's height is the sum of its parts and grows with the list, instead of reaching
    // down to the screen's lower edge as on a phone.
    EXPECT_FLOAT_EQ(l.bgHeight, 48.0f + 200.0f + overlay.listView().contentHeight() + 20.0f);
    EXPECT_FLOAT_EQ(overlay.panel()->height(), l.bgHeight);
    EXPECT_FLOAT_EQ(overlay.row(2)->icon->width(), 54.0f);
    EXPECT_EQ(overlay.row(2)->icon->file(), "imagestablet/icon_navoverlay_rezepte.png");
    EXPECT_EQ(overlay.row(5)->updateIcon->sheet().file, "imagesprites/updateicon_sprite_108_16.png");
}

TEST(OverlayOnAPhone, SizesOfThePanelAndTheList)
{
    AppFixture f("iphone");
    NavOverlay& overlay = f.overlay();
    const ContentArea& area = f.host.platform().contentArea();
    const Bounds panel = overlay.panel()->stageBounds();
    // The panel is 280 units wide, and the list keeps 20 units free on either side, from 60 to
    // 300.
    EXPECT_FLOAT_EQ(panel.xMin, 40.0f);
    EXPECT_FLOAT_EQ(panel.xMax, 320.0f);
    EXPECT_FLOAT_EQ(panel.yMin, 20.0f);
    EXPECT_FLOAT_EQ(panel.yMax, area.height);
    const Bounds list = overlay.listView().stageBounds();
    EXPECT_FLOAT_EQ(list.xMin, 60.0f);
    EXPECT_FLOAT_EQ(list.xMax - list.xMin, 240.0f);
    // The list begins at 154 and stops 10 units above the lower edge, so its view takes what the
    // screen leaves over.
    EXPECT_FLOAT_EQ(list.yMin, 20.0f + 44.0f + 90.0f);
    EXPECT_FLOAT_EQ(overlay.listView().viewHeight(), area.height - 20.0f - 44.0f - 90.0f - 10.0f);
    // The dividing lines scale with the screen. Three rows of 18 and nine of 40 make 414 units,
    // and seven lines are added to that.
    const float line = 2.0f * area.scale;
    EXPECT_FLOAT_EQ(overlay.listView().contentHeight(), 3 * 18.0f + 9 * 40.0f + 7 * line);
    // The count text ends 5 units inside the list's right end.
    EXPECT_FLOAT_EQ(overlay.row(2)->count->stageBounds().xMax, list.xMax - 5.0f);
    // The touch area reaches 60 units in from the right end, so even a single digit is easy to
    // hit.
    EXPECT_FLOAT_EQ(overlay.row(2)->countArea->stageBounds().xMin, list.xMax - 60.0f);
}

} // namespace
} // namespace olv
