#include "shell/support/navigation_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace olv {
namespace {

using testing::NavigationFixture;

void go(NavigationFixture& f, const std::string& name)
{
    f.scenes.switchToScene(name, SceneTransition::slideForward, 200);
}

void startApp(NavigationFixture& f)
{
    f.scenes.switchToScene("T_titel", SceneTransition::none, 0);
    f.scenes.switchToScene("R1_suche", SceneTransition::fadeThrough, 100);
}

struct BackKeyCase {
    std::string what;
    std::function<void(NavigationFixture&)> reach;
    std::vector<KeyEvent> keys;
    std::string sceneAfter;
    std::vector<NavPathEntry> navPath2;
    bool alertShown = false;
    bool quit = false;
};

const KeyEvent backUp{"back", KeyPhase::up};

const std::vector<BackKeyCase> cases{
    {"list from the search goes to its parent", [](auto& f) { startApp(f); go(f, "R2_rezepteliste"); }, {backUp},
     "R1_suche", {}},
    {"recipe from the list", [](auto& f) { startApp(f); go(f, "R2_rezepteliste"); go(f, "R3_rezept"); }, {backUp},
     "R2_rezepteliste", {{"R1_suche", 0}}},
    {"lexicon page of a favourite's recipe goes to the search's recipe page",
     [](auto& f) { startApp(f); go(f, "R6_merkliste"); go(f, "R7_merklistenrezept"); go(f, "R4_lexikondetail"); },
     {backUp}, "R3_rezept", {{"R1_suche", 0}, {"R6_merkliste", 0}}},
    {"information page goes to the menu",
     [](auto& f) { startApp(f); go(f, "M1_mehrstart"); go(f, "M11_zierpokal"); }, {backUp}, "M1_mehrstart",
     {{"R1_suche", 0}}},
    {"search asks whether to quit", startApp, {backUp}, "R1_suche", {}, true},
    {"favourites ask whether to quit", [](auto& f) { startApp(f); go(f, "R6_merkliste"); }, {backUp},
     "R6_merkliste", {{"R1_suche", 0}}, true},
    {"favourite's recipe asks whether to quit",
     [](auto& f) { startApp(f); go(f, "R6_merkliste"); go(f, "R7_merklistenrezept2"); }, {backUp},
     "R7_merklistenrezept2", {{"R1_suche", 0}, {"R6_merkliste", 0}}, true},
    {"title scene quits at once", [](auto& f) { go(f, "T_titel"); }, {backUp}, "T_titel", {}, false, true},
    {"open overlay menu only closes",
     [](auto& f) { startApp(f); go(f, "R2_rezepteliste"); f.state.navOverlayIsVisible = true; },
     {backUp}, "R2_rezepteliste", {{"R1_suche", 0}}},
    {"a second back then acts on the scene",
     [](auto& f) { startApp(f); go(f, "R2_rezepteliste"); f.state.navOverlayIsVisible = true; }, {backUp, backUp},
     "R1_suche", {}},
    {"press without release does nothing", [](auto& f) { startApp(f); go(f, "R2_rezepteliste"); },
     {{"back", KeyPhase::down}}, "R2_rezepteliste", {{"R1_suche", 0}}},
    {"other keys do nothing", [](auto& f) { startApp(f); go(f, "R2_rezepteliste"); },
     {{"volumeUp", KeyPhase::up}, {"menu", KeyPhase::down}}, "R2_rezepteliste", {{"R1_suche", 0}}},
    {"on the title scene the press alone does nothing", [](auto& f) { go(f, "T_titel"); },
     {{"back", KeyPhase::down}}, "T_titel", {}},
};

TEST(HardwareBackKey, OnEveryKindOfScene)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NavigationFixture f;
        c.reach(f);
        f.loop.advance(f.clock, 1000);
        const std::size_t changesBefore = f.scenes.changes.size();
        for (const KeyEvent& k : c.keys) {
            EXPECT_TRUE(f.backKey.onHardwareKey(k));
        }
        f.loop.advance(f.clock, 1000);
        EXPECT_EQ(f.scenes.activeSceneName(), c.sceneAfter);
        EXPECT_EQ(f.state.navPath2, c.navPath2);
        EXPECT_EQ(f.alerts.isOpen(), c.alertShown);
        EXPECT_EQ(f.events.quitRequested(), c.quit);
        EXPECT_FALSE(f.state.navOverlayIsVisible);
        if (f.scenes.changes.size() > changesBefore) {
            const auto& change = f.scenes.changes.back();
            EXPECT_EQ(change.transition, SceneTransition::slideBack);
            EXPECT_EQ(change.timeMs, 200);
            EXPECT_TRUE(f.state.NavPathForward);
            EXPECT_TRUE(f.state.NavTitleForward);
        }
    }
}

TEST(HardwareBackKey, QuitAlertAsksAndOnlyYesQuits)
{
    NavigationFixture f;
    startApp(f);
    f.pressBack();
    ASSERT_TRUE(f.alerts.isOpen());
    const AlertRequest& alert = *f.alerts.current();
    EXPECT_EQ(alert.title, "Beenden");
    EXPECT_EQ(alert.message, "Möchtest Du die App wirklich beenden?");
    EXPECT_EQ(alert.buttons, (std::vector<std::string>{"Nein, noch nicht", "Ja"}));
    f.alerts.press(1);
    EXPECT_FALSE(f.events.quitRequested());
    EXPECT_EQ(f.scenes.activeSceneName(), "R1_suche");

    f.pressBack();
    f.alerts.press(2);
    EXPECT_TRUE(f.events.quitRequested());
}

TEST(HardwareBackKey, AnswerAfterTheHandlerIsGoneReachesNothing)
{
    NavigationFixture f;
    startApp(f);
    {
        HardwareBackKey handler{f.state, f.chrome, f.scenes, f.events, [&f] { return &f.alerts; }};
        handler.onHardwareKey({"back", KeyPhase::up});
    }
    f.alerts.press(2);
    EXPECT_FALSE(f.events.quitRequested());
}

TEST(HardwareBackKey, OverlayIsClosedThroughTheMenu)
{
    NavigationFixture f;
    startApp(f);
    f.state.navOverlayIsVisible = true;
    f.pressBack();
    EXPECT_EQ(f.chrome.hideOverlayCalls, 1);
    EXPECT_FALSE(f.alerts.isOpen());
}

} // namespace
} // namespace olv

namespace olv {
namespace {

TEST(HardwareBackKey, WithoutNativeAlertsTheRootStaysAsItIs)
{
    testing::NavigationFixture f;
    HardwareBackKey handler{f.state, f.chrome, f.scenes, f.events, [] { return nullptr; }};
    startApp(f);
    EXPECT_TRUE(handler.onHardwareKey({"back", KeyPhase::up}));
    EXPECT_FALSE(f.events.quitRequested());
    EXPECT_EQ(f.scenes.activeSceneName(), "R1_suche");
}

} // namespace
} // namespace olv
