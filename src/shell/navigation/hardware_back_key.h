#pragma once

#include "platform/events/app_events.h"
#include "platform/native/alerts.h"
#include "shell/navigation/nav_chrome.h"
#include "shell/navigation/navigation_state.h"
#include "shell/navigation/scene_control.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace olv {

// The fixed parent of a scene for the hardware back key; none for the search scene,
// the favourites and their recipe pages, the title scene and unknown names.
std::optional<std::string_view> parentSceneOf(std::string_view sceneName);

// The hardware back key leads one level up the fixed hierarchy of screens: it
// closes an open overlay menu, quits at once on the title scene, goes to the
// scene's parent, or asks whether to quit where there is none.
class HardwareBackKey {
public:
    // The native alerts are asked for when the quit alert is due; none means no
    // alert can be shown, and the key then changes nothing there.
    using AlertsSource = std::function<Alerts*()>;

    HardwareBackKey(NavigationState& state, NavChrome& chrome, SceneControl& scenes, AppEvents& events,
                    AlertsSource alerts);

    // Acts on the release of "back" only; every key event is reported as handled.
    bool onHardwareKey(const KeyEvent& event);

private:
    void goBack();
    std::optional<std::string> recipePageBelowIngredientPage();
    void askToQuit();

    NavigationState& state_;
    NavChrome& chrome_;
    SceneControl& scenes_;
    AppEvents& events_;
    AlertsSource alerts_;
    Owner owner_; // the quit alert's answer reaches nothing once this is gone
};

} // namespace olv
