/*
 * Plays the part of the scene manager without any transition time: a switch has run its whole
 * lifecycle by the time the call returns. Scenes are made on demand by the factory, which must be
 * set before the first switch, and stay loaded until unloadScene removes them. Changes and
 * creations are recorded for tests to check.
 */
#pragma once

#include "platform/scenes/scene.h"
#include "shell/navigation/scene_control.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace olv::testing {

// Runs scenes in the order of the scene protocol, with every change immediate:
// the old scene's onWillExit, the target's load (constructor, onCreate) when it is
// not loaded, the target's onWillEnter, then onDidExit and onDidEnter.
class ImmediateScenes final : public SceneControl {
public:
    using Factory = std::function<std::unique_ptr<Scene>(const std::string& name)>;

    struct Change {
        std::string target;
        SceneTransition transition;
        int64_t timeMs;
    };

    void setFactory(Factory factory) { factory_ = std::move(factory); }

    void switchToScene(const std::string& name, SceneTransition transition, int64_t timeMs) override
    {
        // Copied because active_ is overwritten below while the old name is still needed for
        // onDidExit. It is empty on the first switch, so no scene is found to leave.
        const std::string old = active_;
        if (Scene* leaving = find(old)) {
            leaving->onWillExit();
        }
        if (!isSceneLoaded(name)) {
            // While the constructor and onCreate run, activeSceneName reports the scene being
            // loaded.
            loading_ = name;
            auto scene = factory_(name);
            Scene& created = *scene;
            // Stored before onCreate, so the scene can already be found by its name there.
            loaded_[name] = std::move(scene);
            ++creations[name];
            created.onCreate();
            loading_.clear();
        }
        find(name)->onWillEnter();
        active_ = name;
        changes.push_back({name, transition, timeMs});
        // Looked up again, since a hook may have unloaded the scene. A switch to the active scene
        // itself runs onWillExit, onWillEnter and onDidEnter, but no onDidExit.
        if (Scene* left = find(old); left != nullptr && old != name) {
            left->onDidExit();
        }
        if (Scene* entered = find(name)) {
            entered->onDidEnter();
        }
    }

    std::string activeSceneName() const override { return loading_.empty() ? active_ : loading_; }
    bool isSceneLoaded(const std::string& name) const override { return loaded_.count(name) != 0; }
    void unloadScene(const std::string& name) override
    {
        if (Scene* scene = find(name)) {
            scene->onDestroy();
            loaded_.erase(name);
        }
    }
    bool isSceneOnScreen(const std::string& name) const override { return name == active_; }

    std::vector<std::string> loadedNames() const
    {
        std::vector<std::string> names;
        for (const auto& [name, scene] : loaded_) {
            names.push_back(name);
        }
        return names;
    }
    Scene* find(const std::string& name) const
    {
        const auto it = loaded_.find(name);
        return it == loaded_.end() ? nullptr : it->second.get();
    }

    std::map<std::string, int> creations;
    std::vector<Change> changes;

private:
    Factory factory_;
    std::map<std::string, std::unique_ptr<Scene>> loaded_;
    std::string active_;
    std::string loading_;
};

} // namespace olv::testing
