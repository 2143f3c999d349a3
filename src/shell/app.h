#pragma once

#include "platform/platform.h"
#include "platform/scenes/scene_manager.h"
#include "shell/alerts/unstored_change_alert.h"
#include "shell/database/database.h"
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
#include <optional>
#include <string>

namespace olv {

// What the command line gives the app besides the platform's settings.
struct AppSettings {
    std::string updateUrl; // base URL of the update server; empty: none given
    // The initiative's home page: where a link without its own address leads.
    std::string initiativeHomeUrl = "https://www.olvenar.example";
    // The initiative's contact address behind the imprint's mail link.
    std::string initiativeContactMail = "kontakt@olvenar.example";
    // The app's own page in the platform's store.
    struct StorePageUrl {
        std::string iOS = "itms://itunes.apple.com/de/app/krumlo/id0000000000?mt=8";
        std::string android = "https://play.google.com/store/apps/details?id=example.olvenar.krumlo";
    } storePageUrl;
};

// The one context of a run: it owns the navigation state, the scene manager with
// every scene name registered, the navigation chrome and the navigation operations.
// Scenes get it by reference. Two Apps can run side by side, each on its own platform.
class App {
public:
    // Builds the navigation bar and the overlay menu. It runs while the App is being
    // built: it may keep the App for later, but uses only the platform, the state,
    // the tokens and the bar's layout then, not the navigation or the scene manager.
    using ChromeFactory = std::function<std::unique_ptr<NavChrome>(App&)>;

    // Loads the shared modules: the device class, the design tokens, the navigation
    // state with the chrome and the scenes.
    App(Platform& platform, const ChromeFactory& makeChrome, AppSettings settings = {});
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
    const AppSettings& settings() const { return settings_; }
    // The owner of work that outlives any one scene; it dies with the App.
    const Owner& appOwner() const { return owner_; }

    // The one handle of the open recipe database; not open before start-up has
    // opened it and after the application exit has closed it. The update closes it
    // and opens it again on the new file.
    Database& olvDataBase() { return olvDataBase_; }
    const Database& olvDataBase() const { return olvDataBase_; }
    // Says that a user's change could not be stored (one alert for a run of failures).
    void sayChangeNotStored() { unstoredChangeAlert_.show(); }

    // Closes olvDataBase on the application exit; suspend and resume leave it open.
    void onApplicationExit(SystemEvent event);
    void registerApplicationExitHandler();
    // The last step of start-up: every hardware key goes to onHardwareKey from now on.
    void registerHardwareKeyHandler();

    // A notice of start-up (the recipe database was replaced) kept for the moment
    // the title scene hands over to the search; shown there once.
    void keepNoticeForAfterTitle(AlertRequest notice) { noticeAfterTitle_ = std::move(notice); }
    void showNoticeAfterTitle();

private:
    void registerScenes();

    Owner owner_; // the handlers and timers reach nothing once the App is gone
    Platform& platform_;
    AppSettings settings_;
    Database olvDataBase_;
    UnstoredChangeAlert unstoredChangeAlert_;
    DeviceFlags device_;
    DesignTokens design_;
    NavBarLayout navBarLayout_;
    NavigationState navigationState_;
    GroupPtr sceneLayer_;
    std::unique_ptr<NavChrome> chrome_;
    SceneManagerControl sceneControl_;
    Navigation navigation_;
    HardwareBackKey backKey_;
    std::optional<AlertRequest> noticeAfterTitle_;
    // Last, so that the scenes, which hold the App by reference, go first.
    SceneManager scenes_;
};

} // namespace olv
