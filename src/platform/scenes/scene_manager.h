#pragma once

#include "platform/display/group.h"
#include "platform/loop/event_loop.h"
#include "platform/scenes/scene.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace olv {

// Builds a scene for a registered name (its module load). The two names of a twin
// scene are registered with one factory and give two independent instances.
using SceneFactory = std::function<std::unique_ptr<Scene>(const std::string& name)>;

// Runs the scenes: loading on first use, the lifecycle steps, transitions, unloading.
// The scene views live in one layer group, placed by the caller in the stage.
//
// - A switch to the scene already on screen runs its exit and entry steps on the
//   same instance, without a transition.
// - A switch (or re-entry) that arrives while a transition plays finishes that
//   transition at once (its step 5 runs), then starts. One that arrives from inside
//   a lifecycle step runs once the steps under way are done.
// - The scenes on screen (both scenes while a transition plays) are never unloaded:
//   unloadScene on them does nothing.
// - Unloading runs onDestroy at once and stops the scene's timers and tweens; the
//   scene object itself is destroyed on the next turn of the loop, so a scene may
//   unload itself from its own steps.
class SceneManager {
public:
    SceneManager(EventLoop& loop, Group& sceneLayer, float contentWidth);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void registerScene(const std::string& name, SceneFactory factory);
    bool isRegistered(const std::string& name) const;

    // (1) the scene on screen runs onWillExit; (2) the target is loaded if needed
    // (constructor, onCreate); (3) the target runs onWillEnter; (4) the transition
    // plays; (5) the old scene runs onDidExit, the target onDidEnter.
    // A name that is not registered changes nothing.
    void switchToScene(const std::string& name, SceneTransition transition, int64_t timeMs);
    // The scene on screen (the target from step 2 on); while a scene is being
    // loaded (constructor and onCreate), that scene's name.
    std::string activeSceneName() const;
    void unloadScene(const std::string& name);
    bool isSceneLoaded(const std::string& name) const;
    // The scene on screen runs onWillEnter and onDidEnter again, without
    // transition. Any other name changes nothing.
    void reenterScene(const std::string& name);

    Scene* scene(const std::string& name) const; // the loaded scene, or null
    bool isTransitioning() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace olv
