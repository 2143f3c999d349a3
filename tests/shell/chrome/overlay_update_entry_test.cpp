/*
 * Connects a RecipeDatabaseUpdate to the overlay by hand, taps entry 5 and follows one run from
 * the status text through the connection alert back to the resting entry.
 */
#include "shell/support/app_fixture.h"
#include "shell/startup/update_app_link.h"
#include "shell/update/recipe_database_update.h"

#include <gtest/gtest.h>

#include <memory>

namespace olv {
namespace {

using testing::AppFixture;

// The overlay's entry 5 driving and showing an update run, with no server to reach.
TEST(OverlayUpdateEntry, ReleasingEntryFiveRunsTheUpdateAndShowsItsProgress)
{
    AppFixture f;
    Database olvDataBase;
    Platform& p = f.host.platform();
    RecipeDatabaseUpdate update(UpdateServices{p.loop(), p.files(), p.http(), *p.alerts(), p.activityIndicator()},
                                f.state().updateRun, navigationUpdateLink(f.state(), f.app->scenes()), olvDataBase,
                                f.overlay(), "", false);
    // The callback keeps a reference to the local update, so it may only be called while this
    // test's update object lives.
    f.overlay().setStartUpdateByUser([&update] { update.startUpdateByUser(); });
    f.startApp();
    f.host.advance(1000);
    f.chrome->showNavOverlay();
    f.host.advance(200);

    ASSERT_TRUE(f.host.tapText("Aktualisierung"));
    NavOverlayRow& entry = *f.overlay().row(5);
    EXPECT_EQ(entry.subtitle->text(), "Frage den Status ab ...");
    EXPECT_TRUE(entry.updateIcon->isPlaying());
    EXPECT_TRUE(f.state().updateRun.updateIsRunning);
    EXPECT_TRUE(f.state().navOverlayIsVisible);

    ASSERT_TRUE(f.host.tapText("Aktualisierung")); // while it runs: nothing more
    // The time in which the status request gives up; the subtitle then changes and an alert opens.
    f.host.advance(1100);
    EXPECT_EQ(entry.subtitle->text(), "Keine Verbindung zum Server");
    ASSERT_NE(f.openAlert(), nullptr);
    EXPECT_FLOAT_EQ(entry.entryGroup->alpha, 1.0f);
    // The entry stays at full alpha while the alert is open. Answering it lets the entry settle:
    // the icon stops on frame 1 and the alpha falls back to 0.6.
    ASSERT_TRUE(f.host.pressAlert(1));
    f.host.advance(200);
    EXPECT_FALSE(f.state().updateRun.updateIsRunning);
    EXPECT_FALSE(entry.updateIcon->isPlaying());
    EXPECT_EQ(entry.updateIcon->frame(), 1);
    EXPECT_FLOAT_EQ(entry.entryGroup->alpha, 0.6f);
    EXPECT_TRUE(f.state().navOverlayIsVisible);
}

} // namespace
} // namespace olv
