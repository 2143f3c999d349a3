/*
 * Sends hardware key events to the app and checks where the back key leads. The tests move the
 * host's time on with advance() to let scene changes finish. A table walks to a scene, sends keys
 * and compares the scene, the path, the alert and the quit request. The tests after it look at
 * single points: the recipe shown after going back, the quit question and its answers, the overlay
 * menu, missing alerts and the handled result. Some call the handler directly, others go through
 * the host.
 */
#include "shell/support/app_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace olv {
namespace {

using testing::AppFixture;

struct BackKeyCase {
    std::string what;
    // Brings a fresh fixture to the scene before the first key is sent.
    std::function<void(AppFixture&)> reach;
    std::vector<KeyEvent> keys;
    std::string sceneAfter;
    // The scenes expected below the one on screen, root first, each with the recipe noted for it
    // or 0.
    std::vector<NavPathEntry> navPath2;
    bool alertShown = false;
    bool quit = false;
};

// The release is what acts; a press of back alone changes nothing.
const KeyEvent backUp{"back", KeyPhase::up};

// Starts the app, which lands on R1_suche, and goes through the scenes in turn. Time passes before
// each step but not after the last, so the caller has to advance once more.
void walk(AppFixture& f, std::initializer_list<const char*> scenes)
{
    f.startApp();
    for (const char* name : scenes) {
        f.host.advance(500);
        f.go(name);
    }
}

// The parent need not be the scene visited before: from a lexicon page reached by way of
// L1_lexikonstart, back leads to R3_rezept, and L1_lexikonstart drops out of the path. The cases
// on T_titel do without walk(), since startApp() ends on R1_suche.
const std::vector<BackKeyCase> cases{
    {"list from the search goes to its parent", [](auto& f) { walk(f, {"R2_rezepteliste"}); }, {backUp},
     "R1_suche", {}},
    {"recipe from the list", [](auto& f) { walk(f, {"R2_rezepteliste", "R3_rezept"}); }, {backUp},
     "R2_rezepteliste", {{"R1_suche", 0}}},
    {"lexicon page of a favourite's recipe returns to that recipe page",
     [](auto& f) { walk(f, {"R6_merkliste", "R7_merklistenrezept", "R4_lexikondetail"}); }, {backUp},
     "R7_merklistenrezept", {{"R1_suche", 0}, {"R6_merkliste", 0}}},
    {"lexicon page of a planner recipe's twin returns to the twin",
     [](auto& f) { walk(f, {"P1_planer", "P6_planerrezept2", "R4_lexikondetail"}); }, {backUp},
     "P6_planerrezept2", {{"R1_suche", 0}, {"P1_planer", 0}}},
    {"lexicon page of a search recipe returns to it",
     [](auto& f) { walk(f, {"R2_rezepteliste", "R3_rezept2", "R4_lexikondetail"}); }, {backUp}, "R3_rezept2",
     {{"R1_suche", 0}, {"R2_rezepteliste", 0}}},
    {"lexicon page with no recipe page below goes to the search's recipe page",
     [](auto& f) { walk(f, {"L1_lexikonstart", "R4_lexikondetail"}); }, {backUp}, "R3_rezept", {{"R1_suche", 0}}},
    {"information page goes to the menu", [](auto& f) { walk(f, {"M1_mehrstart", "M11_zierpokal"}); }, {backUp},
     "M1_mehrstart", {{"R1_suche", 0}}},
    {"search asks whether to quit", [](auto& f) { walk(f, {}); }, {backUp}, "R1_suche", {}, true},
    {"favourites ask whether to quit", [](auto& f) { walk(f, {"R6_merkliste"}); }, {backUp}, "R6_merkliste",
     {{"R1_suche", 0}}, true},
    {"favourite's recipe asks whether to quit", [](auto& f) { walk(f, {"R6_merkliste", "R7_merklistenrezept2"}); },
     {backUp}, "R7_merklistenrezept2", {{"R1_suche", 0}, {"R6_merkliste", 0}}, true},
    {"title scene quits at once", [](auto& f) { f.go("T_titel"); }, {backUp}, "T_titel", {}, false, true},
    {"open overlay menu only closes",
     [](auto& f) {
         walk(f, {"R2_rezepteliste"});
         // The flag is set without showing the menu; the first back is spent on clearing it.
         f.state().navOverlayIsVisible = true;
     },
     {backUp}, "R2_rezepteliste", {{"R1_suche", 0}}},
    {"a second back then acts on the scene",
     [](auto& f) {
         walk(f, {"R2_rezepteliste"});
         f.state().navOverlayIsVisible = true;
     },
     {backUp, backUp}, "R1_suche", {}},
    {"press without release does nothing", [](auto& f) { walk(f, {"R2_rezepteliste"}); },
     {{"back", KeyPhase::down}}, "R2_rezepteliste", {{"R1_suche", 0}}},
    {"other keys do nothing", [](auto& f) { walk(f, {"R2_rezepteliste"}); },
     {{"volumeUp", KeyPhase::up}, {"menu", KeyPhase::down}}, "R2_rezepteliste", {{"R1_suche", 0}}},
    {"on the title scene the press alone does nothing", [](auto& f) { f.go("T_titel"); },
     {{"back", KeyPhase::down}}, "T_titel", {}},
};

TEST(HardwareBackKey, OnEveryKindOfScene)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AppFixture f;
        c.reach(f);
        f.host.advance(1000);
        // Taken once the last scene change of reach has had time to finish, and compared below to
        // see whether a key changed the scene.
        const std::string before = f.onScreen();
        for (const KeyEvent& k : c.keys) {
            // Each key counts as handled, also a press and keys other than back.
            EXPECT_TRUE(f.app->backKey().onHardwareKey(k));
            if (f.onScreen() != before) {
                // The parent slides in from the left over the ordinary time.
                EXPECT_LT(f.app->scenes().scene(f.onScreen())->view().x, 0.0f);
                f.host.advance(f.state().SceneTransitionTime);
                EXPECT_FALSE(f.app->scenes().isTransitioning());
            }
        }
        f.host.advance(1000);
        EXPECT_EQ(f.onScreen(), c.sceneAfter);
        EXPECT_EQ(f.state().navPath2, c.navPath2);
        EXPECT_EQ(f.openAlert() != nullptr, c.alertShown);
        EXPECT_EQ(f.host.quitRequested(), c.quit);
        EXPECT_FALSE(f.state().navOverlayIsVisible);
        // Both flags have to be true at the end, whether or not the key led back to a parent.
        EXPECT_TRUE(f.state().NavPathForward);
        EXPECT_TRUE(f.state().NavTitleForward);
    }
}

// As the back button does, the recipe page shows the recipe it showed when the lexicon
// page was opened, whatever has been written into its field since.
TEST(HardwareBackKey, TheRecipePageBelowTheLexiconPageGetsItsRecipeBack)
{
    AppFixture f;
    walk(f, {"P1_planer"});
    f.host.advance(500);
    // Set before the recipe page is opened; the path entry made on the way to the lexicon page
    // holds this 42 next to the scene name.
    f.state().recipeOnPlannerLastViewedID = 42;
    f.go("P6_planerrezept");
    f.host.advance(500);
    f.go("R4_lexikondetail");
    f.host.advance(500);
    ASSERT_EQ(f.state().navPath2.back(), (NavPathEntry{"P6_planerrezept", 42}));
    // From here on the path entry is what still knows 42.
    f.state().recipeOnPlannerLastViewedID = 7;
    f.host.key("back");
    f.host.advance(1000);
    EXPECT_EQ(f.onScreen(), "P6_planerrezept");
    EXPECT_EQ(f.state().recipeOnPlannerLastViewedID, 42);
}

TEST(HardwareBackKey, QuitAlertAsksAndOnlyYesQuits)
{
    AppFixture f;
    f.startApp();
    f.host.advance(1000);
    f.host.key("back");
    ASSERT_NE(f.openAlert(), nullptr);
    EXPECT_EQ(f.openAlert()->title, "Beenden");
    EXPECT_EQ(f.openAlert()->message, "Möchtest Du die App wirklich beenden?");
    EXPECT_EQ(f.openAlert()->buttons, (std::vector<std::string>{"Nein, noch nicht", "Ja"}));
    EXPECT_TRUE(f.host.findText("Möchtest Du die App wirklich beenden?"));
    // Alert buttons count from 1, so this is "Nein, noch nicht".
    EXPECT_TRUE(f.host.pressAlert(1));
    EXPECT_FALSE(f.host.quitRequested());
    EXPECT_EQ(f.onScreen(), "R1_suche");

    // After a no, the next back asks again.
    f.host.key("back");
    EXPECT_TRUE(f.host.pressAlert(2));
    EXPECT_TRUE(f.host.quitRequested());
}

TEST(HardwareBackKey, AnswerAfterTheHandlerIsGoneReachesNothing)
{
    AppFixture f;
    f.startApp();
    f.host.advance(1000);
    {
        SceneManagerControl scenes(f.app->scenes());
        HardwareBackKey handler{f.state(), f.app->chrome(), scenes, f.host.platform().events(),
                                [&f] { return f.host.platform().alerts(); }};
        // Opens the quit alert; the handler is destroyed at the closing brace with the question
        // still unanswered.
        handler.onHardwareKey(backUp);
    }
    // The alert itself still takes the answer, but no quit request may come of it.
    EXPECT_TRUE(f.host.pressAlert(2));
    EXPECT_FALSE(f.host.quitRequested());
}

TEST(HardwareBackKey, OverlayIsClosedThroughTheMenu)
{
    AppFixture f;
    f.startApp();
    f.host.advance(1000);
    f.chrome->showNavOverlay();
    f.host.advance(200);
    ASSERT_TRUE(f.state().navOverlayIsVisible);
    f.host.key("back");
    // The flag falls at once, while the overlay is checked as hidden after another advance of 200.
    EXPECT_FALSE(f.state().navOverlayIsVisible);
    f.host.advance(200);
    EXPECT_TRUE(f.overlay().isHidden());
    EXPECT_EQ(f.onScreen(), "R1_suche");
    EXPECT_EQ(f.openAlert(), nullptr);
}

TEST(HardwareBackKey, WithoutNativeAlertsTheRootStaysAsItIs)
{
    AppFixture f;
    // Done before startApp(), so the app has no alerts from its start. With no way to ask, back on
    // the root neither quits nor changes the scene.
    f.host.platform().setAlerts(nullptr);
    f.startApp();
    f.host.advance(1000);
    f.host.key("back");
    EXPECT_FALSE(f.host.quitRequested());
    EXPECT_EQ(f.onScreen(), "R1_suche");
}

TEST(HardwareBackKey, EveryKeyIsReportedAsHandledThroughTheApp)
{
    AppFixture f;
    f.startApp();
    // Sent through the platform's events, so this covers the app's connection to them as well as
    // the handler's answer.
    EXPECT_TRUE(f.host.platform().events().dispatchKey({"volumeDown", KeyPhase::down}));
    EXPECT_TRUE(f.host.platform().events().dispatchKey({"back", KeyPhase::down}));
}

} // namespace
} // namespace olv
