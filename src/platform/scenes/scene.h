#pragma once

#include "platform/display/group.h"
#include "platform/loop/owner.h"

#include <memory>
#include <string>

namespace olv {

// One screen of the app. Constructing a scene is loading its module; the scene
// manager then runs the lifecycle steps on it. The view group and the owner live
// exactly as long as the scene: timers and tweens under owner() die with it.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)), view_(std::make_shared<Group>()) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    virtual ~Scene() = default;

    virtual void onCreate() {}
    virtual void onWillEnter() {}
    virtual void onDidEnter() {}
    virtual void onWillExit() {}
    virtual void onDidExit() {}
    virtual void onDestroy() {}

    const std::string& name() const { return name_; }
    Group& view() { return *view_; }
    const Group& view() const { return *view_; }
    const GroupPtr& viewPtr() const { return view_; }
    const Owner& owner() const { return owner_; }

    // Stops every timer and tween scheduled under the scene's owner (the scene is
    // being unloaded).
    void forgetScheduledWork() { owner_.reset(); }

private:
    std::string name_;
    GroupPtr view_;
    Owner owner_;
};

enum class SceneTransition { none, slideForward, slideBack, fadeThrough };

} // namespace olv
