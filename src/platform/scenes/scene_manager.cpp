/*
 * Keeps the loaded scenes in a map by name and takes them through a switch. Switching and re-entry
 * pass through whenIdle(), which queues them while busy counts a running step; unloading acts at
 * once. switchTo() leaves the old scene, loads and enters the target, then either calls complete()
 * directly or lets startTransition() run tweens whose end leads there. Since a step may unload the
 * scene being left, that scene is looked up again by name after steps. Work that runs later holds
 * a bare pointer to Impl, so it is scheduled under Impl's owners.
 */
#include "platform/scenes/scene_manager.h"

#include <cstdio>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace olv {

struct SceneManager::Impl {
    struct Transition {
        std::string from;
        std::string to;
    };

    Impl(EventLoop& l, Group& layer, float width) : loop(l), layer(layer), width(width) {}
    // The layer is the caller's, so the views of scenes still loaded are taken out of it.
    // onDestroy does not run on this path.
    ~Impl()
    {
        for (auto& [name, scene] : loaded) {
            scene->viewPtr()->removeSelf();
        }
    }

    EventLoop& loop;
    Group& layer;
    float width;
    std::map<std::string, SceneFactory> factories;
    std::map<std::string, std::unique_ptr<Scene>> loaded;
    std::vector<std::unique_ptr<Scene>> unloaded; // destroyed on the next turn of the loop
    std::string shown;
    std::string loading;
    std::optional<Transition> transition;
    // A count, not a flag: unload() called from inside a step adds its own, and dropping that must
    // not open the queue while the outer step still runs.
    int busy = 0; // lifecycle steps under way
    std::deque<std::function<void()>> waiting;
    // Kept apart from owner so that complete() can cancel the tweens without touching the posted
    // destruction of unloaded scenes.
    Owner transitionOwner; // the tweens of the running transition
    Owner owner;           // last: dies first

    Scene* find(const std::string& name) const
    {
        const auto it = loaded.find(name);
        return it == loaded.end() ? nullptr : it->second.get();
    }

    // The target of a transition needs no test of its own, as switchTo() makes it `shown` first.
    // The test on `loading` keeps onCreate from unloading the very scene load() is about to
    // return.
    bool isOnScreen(const std::string& name) const
    {
        return name == shown || (transition && transition->from == name) || name == loading;
    }

    // Runs `work` now, or after the lifecycle steps under way when called from one of them.
    void whenIdle(std::function<void()> work)
    {
        if (busy > 0) {
            waiting.push_back(std::move(work));
            return;
        }
        work();
        runWaiting();
    }

    void runWaiting()
    {
        while (busy == 0 && !waiting.empty()) {
            // Taken off the queue before it runs, because the call may add further entries.
            auto next = std::move(waiting.front());
            waiting.pop_front();
            next();
        }
    }

    Scene* load(const std::string& name)
    {
        loading = name;
        // at() relies on the check in switchToScene(): factories are added or replaced, but not
        // removed.
        std::unique_ptr<Scene> made = factories.at(name)(name);
        if (!made) {
            loading.clear();
            std::fprintf(stderr, "olvapp: scene %s could not be built\n", name.c_str());
            return nullptr;
        }
        Scene* scene = made.get();
        scene->view().isVisible = false;
        layer.insert(scene->viewPtr());
        // In the map before onCreate, so the scene can be found by name from its own step. Its
        // view stays hidden until switchTo() shows it.
        loaded[name] = std::move(made);
        scene->onCreate();
        loading.clear();
        return scene;
    }

    void switchTo(const std::string& name, SceneTransition kind, int64_t timeMs)
    {
        finishTransition();
        ++busy;
        const std::string fromName = shown;
        if (Scene* from = find(fromName)) {
            from->onWillExit(); // may unload the target, which is then loaded afresh
        }
        Scene* target = find(name);
        if (target == nullptr) {
            target = load(name);
        }
        if (target == nullptr) {
            --busy;
            return;
        }
        shown = name;
        Group& view = target->view();
        layer.insert(target->viewPtr()); // the entering scene lies above the leaving one
        view.isVisible = true;
        view.x = 0.0f;
        view.alpha = 1.0f;
        target->onWillEnter();
        --busy;
        // Looked up again: with `shown` moved on and no transition set yet, onWillEnter could
        // unload the old scene. The very first switch finds none here either and completes at
        // once.
        Scene* from = find(fromName);
        if (from == nullptr || from == target || kind == SceneTransition::none || timeMs <= 0) {
            complete(fromName, name);
            return;
        }
        startTransition(*from, *target, kind, timeMs);
    }

    void startTransition(Scene& from, Scene& to, SceneTransition kind, int64_t timeMs)
    {
        transition = Transition{from.name(), to.name()};
        from.view().isHitTestable = false;
        to.view().isHitTestable = false;
        const auto time = static_cast<double>(timeMs);
        // Given to the entering view's tween alone, which ends last or together with the other, so
        // the transition is completed once. Going through whenIdle() also runs the switches queued
        // by the final steps.
        auto done = [this] { whenIdle([this] { finishTransition(); }); };
        if (kind == SceneTransition::fadeThrough) {
            // The old scene fades out, then the new one fades in, each in half the time.
            to.view().alpha = 0.0f;
            loop.tween(from.viewPtr(), {.timeMs = time / 2.0, .alpha = 0.0f}, transitionOwner);
            // With timeMs 400 the old scene fades from 0 to 200 ms, and the new one waits those
            // 200 ms and fades in until 400.
            loop.tween(to.viewPtr(), {.timeMs = time / 2.0, .delayMs = time / 2.0, .alpha = 1.0f, .onComplete = done},
                       transitionOwner);
            return;
        }
        // With a width of 320, slideForward moves the new view from 320 to 0 and the old one from
        // 0 to -320; slideBack mirrors both.
        const float direction = kind == SceneTransition::slideForward ? 1.0f : -1.0f;
        to.view().x = direction * width;
        loop.tween(from.viewPtr(), {.timeMs = time, .easing = Easing::outQuad, .x = -direction * width},
                   transitionOwner);
        loop.tween(to.viewPtr(), {.timeMs = time, .easing = Easing::outQuad, .x = 0.0f, .onComplete = done},
                   transitionOwner);
    }

    void finishTransition()
    {
        if (transition) {
            // A copy, because complete() takes the names by reference and resets `transition`
            // before using them.
            const Transition t = *transition;
            complete(t.from, t.to);
        }
    }

    // Step 5: the views come to rest, the old scene has left, the new one has entered.
    void complete(const std::string& fromName, const std::string& toName)
    {
        // Cancelled before the views are set to rest, or a tween still running would move them
        // again.
        loop.cancelTweens(transitionOwner);
        transition.reset();
        ++busy;
        Scene* to = find(toName);
        Scene* from = find(fromName);
        if (to != nullptr) {
            to->view().x = 0.0f;
            to->view().alpha = 1.0f;
            to->view().isHitTestable = true;
        }
        // When a scene switches to itself it must stay visible, yet it still gets both onDidExit
        // and onDidEnter below.
        if (from != nullptr && from != to) {
            from->view().isVisible = false;
            from->view().x = 0.0f;
            from->view().alpha = 1.0f;
            from->view().isHitTestable = true;
        }
        if (from != nullptr) {
            from->onDidExit();
        }
        if (Scene* entered = find(toName)) {
            entered->onDidEnter();
        }
        --busy;
    }

    void unload(const std::string& name)
    {
        const auto it = loaded.find(name);
        if (it == loaded.end() || isOnScreen(name)) {
            return;
        }
        std::unique_ptr<Scene> scene = std::move(it->second);
        // Out of the map before onDestroy, so a nested unload of the same name finds nothing,
        // while the local pointer keeps the scene alive.
        loaded.erase(it);
        scene->viewPtr()->removeSelf();
        scene->forgetScheduledWork();
        ++busy;
        scene->onDestroy();
        --busy;
        scene->forgetScheduledWork(); // also what onDestroy scheduled
        unloaded.push_back(std::move(scene));
        // The list is emptied before the scenes die, so a destructor that unloads another scene
        // adds to a fresh list. After several unloads in one turn, the first post takes them all.
        loop.post([this] { std::vector<std::unique_ptr<Scene>> dying = std::exchange(unloaded, {}); }, owner);
        runWaiting();
    }

    void reenter(const std::string& name)
    {
        if (name != shown) {
            return;
        }
        finishTransition();
        Scene* scene = find(name);
        if (scene == nullptr || name != shown) {
            return;
        }
        // Held over both steps, so a switch asked for in onWillEnter waits until onDidEnter has
        // run.
        ++busy;
        scene->onWillEnter();
        if (Scene* again = find(name)) {
            again->onDidEnter();
        }
        --busy;
    }
};

SceneManager::SceneManager(EventLoop& loop, Group& sceneLayer, float contentWidth)
    : impl_(std::make_unique<Impl>(loop, sceneLayer, contentWidth))
{
}

SceneManager::~SceneManager() = default;

void SceneManager::registerScene(const std::string& name, SceneFactory factory)
{
    impl_->factories[name] = std::move(factory);
}

bool SceneManager::isRegistered(const std::string& name) const { return impl_->factories.contains(name); }

void SceneManager::switchToScene(const std::string& name, SceneTransition transition, int64_t timeMs)
{
    if (!isRegistered(name)) {
        std::fprintf(stderr, "olvapp: no scene is registered as %s\n", name.c_str());
        return;
    }
    // The name is captured by value, since the work may run after the caller's string is gone.
    impl_->whenIdle([this, name, transition, timeMs] { impl_->switchTo(name, transition, timeMs); });
}

std::string SceneManager::activeSceneName() const
{
    return impl_->loading.empty() ? impl_->shown : impl_->loading;
}

void SceneManager::unloadScene(const std::string& name) { impl_->unload(name); }

bool SceneManager::isSceneLoaded(const std::string& name) const { return impl_->find(name) != nullptr; }

void SceneManager::reenterScene(const std::string& name)
{
    impl_->whenIdle([this, name] { impl_->reenter(name); });
}

Scene* SceneManager::scene(const std::string& name) const { return impl_->find(name); }

bool SceneManager::isTransitioning() const { return impl_->transition.has_value(); }

} // namespace olv
