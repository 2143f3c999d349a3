#pragma once

#include "platform/testing/headless_host.h"
#include "shell/app.h"
#include "shell/navigation/scene_table.h"
#include "shell/scenes/T_titel.h"
#include "shell/chrome/navigation_bar.h"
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

// The whole app on the headless host with the title scene, placeholders for the
// scenes still to be written and the navigation bar. Its olvDataBase is closed
// until a test puts a database there.
struct AppFixture {
    explicit AppFixture(const char* device = "iphone") : AppFixture(test::headlessConfig(device)) {}
    explicit AppFixture(PlatformConfig config) : host(std::move(config))
    {
        app = std::make_unique<App>(host.platform(), [this](App& a) {
            auto made = createNavBar(a);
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

    NavOverlay& overlay() { return chrome->overlay(); }

    HeadlessHost host;
    NavigationBar* chrome = nullptr; // owned by the app
    std::unique_ptr<App> app;
};

} // namespace olv::testing
