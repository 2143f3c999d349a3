/*
 * Drives a SceneManager through switches, unloads and re-entries and checks the order of lifecycle
 * steps, the lifetime of scenes and the movement of their views. Scenes built by the fixture's
 * factories write every step into one shared trace, then run a hook if the test has set one for
 * that step. Tests start an action with go, let time pass with wait, and compare what take
 * returns. Hooks call back into the manager in the middle of a step, which is how the re-entrant
 * cases are made.
 */
#include "platform/display/shapes.h"
#include "platform/scenes/scene_manager.h"
#include "platform/stage_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace olv {
namespace {

using Trace = std::vector<std::string>;

// Hooks by "scene:step", run after the step is traced.
using Hooks = std::map<std::string, std::function<void()>>;

class TracedScene : public Scene {
public:
    TracedScene(const std::string& name, Trace& trace, Hooks& hooks, const SceneManager& manager)
        : Scene(name), trace_(trace), hooks_(hooks)
    {
        // Recorded while the manager is still loading the scene; the tests expect the new scene's
        // own name here, so the active name must change before the factory runs.
        record("construct (active " + manager.activeSceneName() + ")");
    }
    // Only recorded, with no hook lookup, so a test can tell the late destruction from the earlier
    // destroy step.
    ~TracedScene() override { record("~"); }

    void onCreate() override { step("create"); }
    void onWillEnter() override { step("willEnter"); }
    void onDidEnter() override { step("didEnter"); }
    void onWillExit() override { step("willExit"); }
    void onDidExit() override { step("didExit"); }
    void onDestroy() override { step("destroy"); }

private:
    void record(const std::string& what) { trace_.push_back(name() + ":" + what); }
    void step(const std::string& what)
    {
        record(what);
        if (const auto it = hooks_.find(name() + ":" + what); it != hooks_.end()) {
            // The copy keeps the callable alive while it runs, even if the hook replaces or erases
            // its own entry in the map.
            const auto hook = it->second;
            hook();
        }
    }

    Trace& trace_;
    Hooks& hooks_;
};

struct SceneManagerTest : testing::StageFixture {
    RectPtr background = std::make_shared<Rect>(320.0f, 480.0f);
    GroupPtr layer = std::make_shared<Group>();
    RectPtr chrome = std::make_shared<Rect>(320.0f, 44.0f);
    Trace trace; // before the manager: its scenes write here while they die
    Hooks hooks;
    // Declared last and so destroyed first, while the layer, trace and hooks that it or its scenes
    // refer to still exist.
    SceneManager scenes{loop, *layer, 320.0f};

    SceneManagerTest()
    {
        stage.root().insert(background);
        stage.root().insert(layer);
        stage.root().insert(chrome);
        for (const char* name : {"A", "B", "C", "D", "D2"}) {
            // One factory serves all five names, since it receives the name to build. Nothing is
            // constructed until a switch first needs the scene.
            scenes.registerScene(name, [this](const std::string& n) {
                return std::make_unique<TracedScene>(n, trace, hooks, scenes);
            });
        }
    }

    // Empties the trace as it returns it, so each comparison sees only the steps since the last
    // take.
    Trace take() { return std::exchange(trace, {}); }
    // With the defaults the whole switch, didEnter included, is over when the call returns; a
    // timed transition needs a wait of its length.
    void go(const std::string& name, SceneTransition t = SceneTransition::none, int64_t ms = 0)
    {
        scenes.switchToScene(name, t, ms);
    }
};

// A timed switch runs willExit, loading and willEnter inside the call, and holds back didExit and
// didEnter until its time is up.
TEST_F(SceneManagerTest, EveryLifecycleStepOverAChainOfSwitches)
{
    go("A");
    EXPECT_EQ(take(), (Trace{"A:construct (active A)", "A:create", "A:willEnter", "A:didEnter"}));

    go("B", SceneTransition::slideForward, 200);
    EXPECT_EQ(take(), (Trace{"A:willExit", "B:construct (active B)", "B:create", "B:willEnter"}));
    EXPECT_TRUE(scenes.isTransitioning());
    wait(200);
    EXPECT_EQ(take(), (Trace{"A:didExit", "B:didEnter"}));
    EXPECT_FALSE(scenes.isTransitioning());

    go("C", SceneTransition::fadeThrough, 200);
    wait(200);
    EXPECT_EQ(take(),
              (Trace{"B:willExit", "C:construct (active C)", "C:create", "C:willEnter", "B:didExit", "C:didEnter"}));

    go("A", SceneTransition::slideBack, 200); // A is still loaded: no construction
    wait(200);
    EXPECT_EQ(take(), (Trace{"C:willExit", "A:willEnter", "C:didExit", "A:didEnter"}));

    scenes.unloadScene("B");
    EXPECT_EQ(take(), (Trace{"B:destroy"}));
    EXPECT_FALSE(scenes.isSceneLoaded("B"));
    wait(0);
    EXPECT_EQ(take(), (Trace{"B:~"})); // destroyed on the next turn of the loop
}

// B is loaded when the switch is asked for but gone once A:willExit has run, so the manager must
// look the target up after that step and not before.
TEST_F(SceneManagerTest, ATargetUnloadedByTheLeavingScenesWillExitIsLoadedAfresh)
{
    go("B");
    go("A");
    ASSERT_TRUE(scenes.isSceneLoaded("B"));
    const Scene* oldB = scenes.scene("B");
    hooks["A:willExit"] = [this] { scenes.unloadScene("B"); };
    take();

    go("B", SceneTransition::slideForward, 200);
    EXPECT_EQ(take(), (Trace{"A:willExit", "B:destroy", "B:construct (active B)", "B:create", "B:willEnter"}));
    // Comparing addresses is sound because the old B is not destroyed until the loop next turns:
    // both instances exist here, so they cannot share one.
    EXPECT_NE(scenes.scene("B"), oldB);
    wait(200);
    EXPECT_EQ(take(), (Trace{"B:~", "A:didExit", "B:didEnter"}));
    EXPECT_EQ(scenes.activeSceneName(), "B");
    EXPECT_TRUE(scenes.scene("B")->view().isVisible);
    EXPECT_EQ(scenes.scene("B")->view().parent(), layer.get());
}

// The timer is set at 200 ms for 500. The return to B starts at 250 and ends at 450, so B is the
// settled active scene when the unload comes.
TEST_F(SceneManagerTest, ADelayedUnloadOfASceneThatIsOnScreenAgainLeavesItAlone)
{
    Owner navigation;
    go("A");
    go("B", SceneTransition::slideForward, 200);
    wait(200);
    go("A", SceneTransition::slideBack, 200);
    loop.after(300, [this] { scenes.unloadScene("B"); }, navigation);
    wait(50);
    go("B", SceneTransition::slideForward, 200); // back on screen before the timer fires
    wait(1000);
    EXPECT_TRUE(scenes.isSceneLoaded("B"));
    EXPECT_EQ(scenes.activeSceneName(), "B");
    // Nothing has been taken from the trace, so this looks through every step since the start.
    for (const std::string& step : trace) {
        EXPECT_NE(step, "B:destroy");
    }
    scenes.unloadScene("B"); // on screen: nothing happens
    EXPECT_TRUE(scenes.isSceneLoaded("B"));
}

// The name changes between the old scene's willExit and the new scene's create; A:didExit
// therefore already sees B.
TEST_F(SceneManagerTest, TheActiveNameDuringEachStep)
{
    Trace names;
    for (const char* step : {"A:willExit", "B:create", "B:willEnter", "A:didExit", "B:didEnter"}) {
        hooks[step] = [this, &names, step] { names.push_back(std::string(step) + " " + scenes.activeSceneName()); };
    }
    go("A");
    go("B", SceneTransition::slideForward, 100);
    wait(100);
    EXPECT_EQ(names, (Trace{"A:willExit A", "B:create B", "B:willEnter B", "A:didExit B", "B:didEnter B"}));
}

// The 200 ms are not used: there is no second view to slide against, so all four steps run within
// the call.
TEST_F(SceneManagerTest, ASwitchToTheSceneOnScreenRunsItsExitAndEntryOnTheSameInstance)
{
    go("A");
    const Scene* a = scenes.scene("A");
    take();
    go("A", SceneTransition::slideBack, 200);
    EXPECT_EQ(take(), (Trace{"A:willExit", "A:willEnter", "A:didExit", "A:didEnter"}));
    EXPECT_FALSE(scenes.isTransitioning());
    EXPECT_EQ(scenes.scene("A"), a);
    EXPECT_TRUE(a->view().isVisible);
    EXPECT_FLOAT_EQ(a->view().x, 0.0f);
}

// At 100 of 200 ms the first slide is cut short: its didExit and didEnter run at once, then the
// new switch begins. A must end hidden with its x back at 0, not left halfway.
TEST_F(SceneManagerTest, ASwitchDuringATransitionFinishesItFirst)
{
    go("A");
    go("B", SceneTransition::slideForward, 200);
    wait(100);
    take();
    go("C", SceneTransition::slideForward, 200);
    EXPECT_EQ(take(), (Trace{"A:didExit", "B:didEnter", "B:willExit", "C:construct (active C)", "C:create",
                             "C:willEnter"}));
    EXPECT_FALSE(scenes.scene("A")->view().isVisible);
    EXPECT_FLOAT_EQ(scenes.scene("A")->view().x, 0.0f);
    wait(200);
    EXPECT_EQ(take(), (Trace{"B:didExit", "C:didEnter"}));
    EXPECT_FALSE(scenes.scene("B")->view().isVisible);
    EXPECT_FLOAT_EQ(scenes.scene("C")->view().x, 0.0f);
}

// The request for C comes from B:willEnter, yet A:didExit and B:didEnter still precede B:willExit.
// All of it happens within the one outer go, as neither switch has a duration.
TEST_F(SceneManagerTest, ASwitchAskedForInsideAStepRunsAfterTheStepsUnderWay)
{
    hooks["B:willEnter"] = [this] { go("C"); };
    go("A");
    take();
    go("B");
    EXPECT_EQ(take(), (Trace{"A:willExit", "B:construct (active B)", "B:create", "B:willEnter", "A:didExit",
                             "B:didEnter", "B:willExit", "C:construct (active C)", "C:create", "C:willEnter",
                             "B:didExit", "C:didEnter"}));
    EXPECT_EQ(scenes.activeSceneName(), "C");
}

// By didExit the scene no longer counts as on screen, so the unload is accepted. The object must
// outlive its own running step, which is why its destructor is traced only later.
TEST_F(SceneManagerTest, ASceneMayUnloadItselfInItsOwnDidExit)
{
    hooks["A:didExit"] = [this] { scenes.unloadScene("A"); };
    go("A");
    go("B", SceneTransition::fadeThrough, 100);
    wait(100);
    EXPECT_FALSE(scenes.isSceneLoaded("A"));
    wait(0);
    EXPECT_EQ(trace.back(), "A:~");
}

TEST_F(SceneManagerTest, UnloadingDoesNothingForScenesNotLoadedOrOnScreen)
{
    go("A");
    take();
    scenes.unloadScene("B");
    scenes.unloadScene("nonsense");
    // The slide is left unfinished so that both scenes count as on screen and both unloads below
    // are refused.
    go("B", SceneTransition::slideForward, 200);
    scenes.unloadScene("A"); // still sliding out: on screen
    scenes.unloadScene("B");
    EXPECT_TRUE(scenes.isSceneLoaded("A"));
    EXPECT_TRUE(scenes.isSceneLoaded("B"));
    wait(200);
    scenes.unloadScene("A");
    EXPECT_FALSE(scenes.isSceneLoaded("A"));
    // A name without a factory leaves the active scene in place.
    go("unregistered");
    EXPECT_EQ(scenes.activeSceneName(), "B");
}

TEST_F(SceneManagerTest, AnUnloadedScenesTimersNeverFire)
{
    int fired = 0;
    // The hook finds A through the manager during A:create, so the scene must be stored before
    // onCreate is called. The timer belongs to the scene's owner and would be due after 100 ms,
    // well within the wait of 500.
    hooks["A:create"] = [this, &fired] { loop.after(100, [&fired] { ++fired; }, scenes.scene("A")->owner()); };
    go("A");
    go("B");
    scenes.unloadScene("A");
    wait(500);
    EXPECT_EQ(fired, 0);
}

TEST_F(SceneManagerTest, TwinNamesAreTwoInstances)
{
    go("D");
    go("D2", SceneTransition::slideForward, 300);
    wait(300);
    ASSERT_NE(scenes.scene("D"), nullptr);
    ASSERT_NE(scenes.scene("D2"), nullptr);
    EXPECT_NE(scenes.scene("D"), scenes.scene("D2"));
    EXPECT_EQ(scenes.scene("D2")->name(), "D2");
}

TEST_F(SceneManagerTest, ReenteringRunsTheEntryStepsOfTheSceneOnScreenOnly)
{
    go("A");
    take();
    scenes.reenterScene("A");
    EXPECT_EQ(take(), (Trace{"A:willEnter", "A:didEnter"}));
    // B is registered but not loaded; re-entering it must not construct it either, as the empty
    // trace shows.
    scenes.reenterScene("B");
    EXPECT_TRUE(take().empty());
}

TEST_F(SceneManagerTest, TransitionsMoveTheViewsAndTheEnteringSceneLiesAbove)
{
    go("A");
    // The references to both views stay valid through the test because neither scene is unloaded.
    Group& a = scenes.scene("A")->view();
    go("B", SceneTransition::slideForward, 200);
    Group& b = scenes.scene("B")->view();
    EXPECT_GT(layer->indexOf(&b), layer->indexOf(&a));
    EXPECT_FALSE(b.isHitTestable); // no touches while the scenes move
    wait(100);
    EXPECT_GT(b.x, 0.0f);
    EXPECT_LT(b.x, 320.0f);
    EXPECT_LT(a.x, 0.0f);
    wait(100);
    EXPECT_FLOAT_EQ(b.x, 0.0f);
    EXPECT_FALSE(a.isVisible);
    EXPECT_TRUE(b.isHitTestable);

    // Sliding back mirrors the first slide: A comes in from the left while B leaves to the right.
    go("A", SceneTransition::slideBack, 200);
    wait(100);
    EXPECT_LT(a.x, 0.0f);
    EXPECT_GT(b.x, 0.0f);
    wait(100);

    // The fades follow one another. At 50 ms A is partly faded and B still invisible; at 150 A is
    // gone and B partly there.
    go("B", SceneTransition::fadeThrough, 200);
    wait(50);
    EXPECT_LT(a.alpha, 1.0f);
    EXPECT_FLOAT_EQ(b.alpha, 0.0f);
    EXPECT_FLOAT_EQ(b.x, 0.0f);
    wait(100);
    EXPECT_FLOAT_EQ(a.alpha, 0.0f);
    EXPECT_GT(b.alpha, 0.0f);
    wait(50);
    EXPECT_FLOAT_EQ(b.alpha, 1.0f);
    EXPECT_FALSE(a.isVisible);
    EXPECT_FLOAT_EQ(a.alpha, 1.0f); // left ready for its next entry

    // The scene layer keeps its place between the background and the chrome.
    EXPECT_EQ(stage.root().indexOf(layer.get()), 1u);
    EXPECT_EQ(stage.root().indexOf(chrome.get()), 2u);
}

} // namespace
} // namespace olv
