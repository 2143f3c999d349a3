#pragma once

#include "app/area_scenes.h"
#include "platform/display/image.h"
#include "platform/testing/headless_host.h"
#include "shell/startup/start_up.h"
#include "shell/chrome/navigation_bar.h"
#include "support/headless_fixture.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace olv::testing {

// A headless configuration whose screen is 320 × 480 content units: a phone whose
// content height is exactly 1.5 times its width.
inline PlatformConfig oneAndAHalfPhoneConfig()
{
    PlatformConfig config = test::headlessConfig("iphone");
    config.profile.screenPixelWidth = 640;
    config.profile.screenPixelHeight = 960;
    return config;
}

// The app started as main starts it, on the headless host with the build's
// resources, a temporary documents folder (or the one given), the navigation bar
// and the areas' real scenes.
// The host is there before start(), so a test can make files fail first.
struct StartedAppFixture {
    explicit StartedAppFixture(PlatformConfig config = test::headlessConfig()) : host(std::move(config)) {}
    explicit StartedAppFixture(const char* device) : StartedAppFixture(test::headlessConfig(device)) {}

    void start(AppSettings settings = {})
    {
        started = std::make_unique<StartedApp>(
            host.platform(),
            [this](App& a) {
                auto made = createNavBar(a);
                chrome = made.get();
                return made;
            },
            std::move(settings), registerAreaScenes);
    }

    App& app() { return *started->app(); }
    NavigationState& state() { return app().navigationState(); }
    std::string onScreen() { return app().scenes().activeSceneName(); }
    Scene* scene(const std::string& name) { return app().scenes().scene(name); }

    // A slide to the scene, then time for the slide and the scene's own fades.
    void go(const std::string& name)
    {
        app().scenes().switchToScene(name, SceneTransition::slideForward, state().SceneTransitionTime);
        host.advance(settleMs);
    }

    int64_t settleMs = 500;

    // The images of a loaded scene whose file name contains `part`, in drawing order.
    std::vector<std::shared_ptr<Image>> imagesOf(const std::string& sceneName, std::string_view part)
    {
        std::vector<std::shared_ptr<Image>> found;
        if (Scene* s = scene(sceneName)) {
            for (const DisplayObjectPtr& child : s->view().children()) {
                auto image = std::dynamic_pointer_cast<Image>(child);
                if (image && image->file().find(part) != std::string::npos) {
                    found.push_back(image);
                }
            }
        }
        return found;
    }

    HeadlessHost host;
    NavigationBar* chrome = nullptr; // owned by the app
    std::unique_ptr<StartedApp> started;
};

} // namespace olv::testing
