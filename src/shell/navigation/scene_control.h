#pragma once

#include "platform/scenes/scene.h"

#include <cstdint>
#include <string>

namespace olv {

// What the navigation asks of the scene manager.
class SceneControl {
public:
    virtual ~SceneControl() = default;

    virtual void switchToScene(const std::string& name, SceneTransition transition, int64_t timeMs) = 0;
    virtual std::string activeSceneName() const = 0;
    virtual bool isSceneLoaded(const std::string& name) const = 0;
    virtual void unloadScene(const std::string& name) = 0;
    // The scene is visible: the one on screen, or one still sliding or fading in a change.
    virtual bool isSceneOnScreen(const std::string& name) const = 0;
};

} // namespace olv
