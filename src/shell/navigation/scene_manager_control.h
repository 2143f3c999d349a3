#pragma once

#include "platform/scenes/scene_manager.h"
#include "shell/navigation/scene_control.h"

namespace olv {

// The navigation's view of the platform's scene manager.
class SceneManagerControl final : public SceneControl {
public:
    explicit SceneManagerControl(SceneManager& manager) : manager_(manager) {}

    void switchToScene(const std::string& name, SceneTransition transition, int64_t timeMs) override
    {
        manager_.switchToScene(name, transition, timeMs);
    }
    std::string activeSceneName() const override { return manager_.activeSceneName(); }
    bool isSceneLoaded(const std::string& name) const override { return manager_.isSceneLoaded(name); }
    void unloadScene(const std::string& name) override { manager_.unloadScene(name); }
    // The manager itself never unloads a scene on screen, nor either scene of a
    // running transition; this spares the scene on screen before it is asked.
    bool isSceneOnScreen(const std::string& name) const override { return name == manager_.activeSceneName(); }

private:
    SceneManager& manager_;
};

} // namespace olv
