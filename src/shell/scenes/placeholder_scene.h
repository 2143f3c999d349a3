#pragma once

#include "platform/scenes/scene.h"
#include "shell/navigation/navigation.h"
#include "shell/navigation/scene_control.h"
#include "shell/navigation/scene_table.h"

#include <string>
#include <vector>

namespace olv {

// PLACEHOLDER: stands in for a scene whose own implementation has not been written
// yet, and is replaced by it. It declares the scene's options from the scene table,
// shows the scene's title over an empty page, reads its item from the navigation
// state like the real detail page, and takes part in every scene change as the
// real scene will (updateNavigation and updateNavPath), unloading once it has
// entered the scenes the real one unloads then.
class PlaceholderScene : public Scene {
public:
    PlaceholderScene(const std::string& name, NavigationState& state, Navigation& navigation, SceneControl& scenes,
                     std::vector<std::string> unloadedWhenEntered = {});

    void onCreate() override;
    void onWillEnter() override;
    void onDidEnter() override;
    void onWillExit() override;

    const SceneOptions& options() const { return options_; }

private:
    NavigationState& state_;
    Navigation& navigation_;
    SceneControl& scenes_;
    std::vector<std::string> unloadedWhenEntered_;
    const SceneEntry& entry_;
    SceneOptions options_;
};

} // namespace olv
