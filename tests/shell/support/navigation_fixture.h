/*
 * Wires the navigation and the hardware back key to test doubles for chrome, scenes and alerts, so
 * tests can drive them without a running app. The parts share one NavigationState and one event
 * loop on a virtual clock. Tests that need a scene on screen call startApp first, then pressBack
 * or the navigation itself.
 */
#pragma once

#include "platform/display/stage.h"
#include "platform/events/app_events.h"
#include "platform/loop/event_loop.h"
#include "platform/touch/touch_dispatcher.h"
#include "shell/design/design_tokens.h"
#include "shell/navigation/hardware_back_key.h"
#include "shell/navigation/navigation.h"
#include "shell/scenes/placeholder_scene.h"
#include "shell/support/fake_alerts.h"
#include "shell/support/immediate_scenes.h"
#include "shell/support/test_chrome.h"

namespace olv::testing {

// The navigation of a phone with placeholder scenes, on virtual time.
struct NavigationFixture {
    static constexpr ContentArea area{.width = 320.0f, .height = 568.0f, .scale = 0.5f};

    // The order of the members matters: they are built from top to bottom, and later ones take
    // references to earlier ones or values computed from them, as layout does from design.
    VirtualClock clock;
    EventLoop loop{clock};
    Stage stage{area};
    TouchDispatcher touches{stage};
    DeviceFlags device{.isiOS = true, .isSmartphone = true};
    DesignTokens design = makeDesignTokens(device, area, 20.0f);
    NavBarLayout layout = makeNavBarLayout(device, design, area.width);
    NavigationState state{area.width};
    TestChrome chrome{loop, state, layout};
    ImmediateScenes scenes;
    Navigation navigation{state, chrome, scenes, touches, loop, layout};
    FakeAlerts alerts;
    AppEvents events;
    HardwareBackKey backKey{state, chrome, scenes, events, [this] { return &alerts; }};

    NavigationFixture()
    {
        scenes.setFactory([this](const std::string& name) {
            return std::make_unique<PlaceholderScene>(name, state, navigation);
        });
    }

    // The title scene on screen, then its hand-over to the search with the title
    // changing in place; every fade done.
    void startApp()
    {
        scenes.switchToScene("T_titel", SceneTransition::none, 0);
        state.NavTitleHorizAnimation = false;
        scenes.switchToScene("R1_suche", SceneTransition::fadeThrough, 100);
        // Scene changes are immediate here, but fades run on the loop; 1000 ms lets them finish.
        loop.advance(clock, 1000);
    }

    bool pressBack(KeyPhase phase = KeyPhase::up) { return backKey.onHardwareKey({"back", phase}); }
};

} // namespace olv::testing
