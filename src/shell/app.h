#pragma once

#include "platform/platform.h"
#include "platform/scenes/scene_manager.h"
#include "shell/design/design_tokens.h"
#include "shell/device/device_flags.h"
#include "shell/navigation/hardware_back_key.h"
#include "shell/navigation/nav_bar_layout.h"
#include "shell/navigation/nav_chrome.h"
#include "shell/navigation/navigation.h"
#include "shell/navigation/navigation_state.h"
#include "shell/navigation/scene_manager_control.h"

#include <functional>
#include <memory>

namespace olv {

// The one context of a run: it owns the navigation state, the scene manager with
// every scene name registered, the navigation chrome and the navigation operations.
// Scenes get it by reference. Two Apps can run side by side, each on its own platform.
class App {
public:
    // Builds the navigation bar and the overlay menu. It runs while the App is being
    // built: it may keep the App for later, but uses only the platform, the state,
    // the tokens and the bar's layout then, not the navigation or the scene manager.
    using ChromeFactory = std::function<std::unique_ptr<NavChrome>(App&)>;

    App(Platform& platform, const ChromeFactory& makeChrome);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Platform& platform() { return platform_; }
    EventLoop& loop() { return platform_.loop(); }
    const DeviceFlags& device() const { return device_; }
    const DesignTokens& design() const { return design_; }
    const NavBarLayout& navBarLayout() const { return navBarLayout_; }
    NavigationState& navigationState() { return navigationState_; }
    Navigation& navigation() { return navigation_; }
    NavChrome& chrome() { return *chrome_; }
    SceneManager& scenes() { return scenes_; }
    HardwareBackKey& backKey() { return backKey_; }

    // The last step of start-up: every hardware key goes to onHardwareKey from now on.
    void registerHardwareKeyHandler();

private:
    void registerScenes();

    Owner owner_; // the key handler reaches nothing once the App is gone
    Platform& platform_;
    DeviceFlags device_;
    DesignTokens design_;
    NavBarLayout navBarLayout_;
    NavigationState navigationState_;
    GroupPtr sceneLayer_;
    std::unique_ptr<NavChrome> chrome_;
    SceneManagerControl sceneControl_;
    Navigation navigation_;
    HardwareBackKey backKey_;
    // Last, so that the scenes, which hold the App by reference, go first.
    SceneManager scenes_;
};

} // namespace olv
