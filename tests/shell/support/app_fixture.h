#pragma once

#include "platform/testing/headless_host.h"
#include "shell/app.h"
#include "shell/navigation/scene_table.h"
#include "shell/scenes/T_titel.h"
#include "shell/support/test_chrome.h"
#include "support/headless_fixture.h"

#include <algorithm>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

namespace olv {

inline void PrintTo(const NavPathEntry& entry, std::ostream* os)
{
    *os << "{" << entry.sceneName << ", " << entry.detailID << "}";
}

} // namespace olv

namespace olv::testing {

// The whole app on the headless host with placeholder scenes and a navigation bar
// of two titles and a fading back button.
struct AppFixture {
    explicit AppFixture(const char* device = "iphone") : host(test::headlessConfig(device))
    {
        app = std::make_unique<App>(host.platform(), [this](App& a) {
            auto made = std::make_unique<TestChrome>(a.loop(), a.navigationState(), a.navBarLayout(),
                                                     host.platform().textEngine(), host.platform().stage());
            chrome = made.get();
            return made;
        });
        app->registerHardwareKeyHandler();
    }

    // The title scene on screen, up to the moment of its own hand-over to the search
    // (with the title changing in place).
    void startApp()
    {
        app->scenes().switchToScene("T_titel", SceneTransition::none, 0);
        host.advance(T_titel::handOverMs);
    }

    void go(const std::string& name, SceneTransition transition = SceneTransition::slideForward)
    {
        app->scenes().switchToScene(name, transition, state().SceneTransitionTime);
    }

    NavigationState& state() { return app->navigationState(); }
    const NavBarLayout& layout() const { return app->navBarLayout(); }
    std::string onScreen() const { return app->scenes().activeSceneName(); }
    const AlertRequest* openAlert() { return host.platform().alerts()->current(); }

    std::vector<std::string> loadedNames() const
    {
        std::vector<std::string> names;
        for (const SceneEntry& e : sceneTable()) {
            if (app->scenes().isSceneLoaded(std::string(e.name))) {
                names.emplace_back(e.name);
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    HeadlessHost host;
    TestChrome* chrome = nullptr; // owned by the app
    std::unique_ptr<App> app;
};

} // namespace olv::testing
