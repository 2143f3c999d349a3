/*
 * Runs a scene through its life cycle by its table entry: the entry looked up at construction
 * decides whether the navigation is updated on creation or before entering, and whether an item id
 * is read first. The options built in the constructor are kept and handed to both navigation
 * calls.
 */
#include "shell/scenes/placeholder_scene.h"

#include "shell/navigation/detail_item.h"

namespace olv {
namespace {

const SceneEntry& entryOf(const std::string& name)
{
    // Static because entry_ keeps a reference to the result for the scene's whole life; a name
    // without an entry gets these defaults.
    static const SceneEntry unknown{};
    const SceneEntry* e = findSceneEntry(name);
    return e != nullptr ? *e : unknown;
}

} // namespace

PlaceholderScene::PlaceholderScene(const std::string& name, NavigationState& state, Navigation& navigation,
                                   SceneControl& scenes, std::vector<std::string> unloadedWhenEntered)
    : Scene(name), state_(state), navigation_(navigation), scenes_(scenes),
      unloadedWhenEntered_(std::move(unloadedWhenEntered)), entry_(entryOf(name)),
      options_(sceneOptionsFor(name).value_or(SceneOptions{.SceneName = name}))
{
}

void PlaceholderScene::onCreate()
{
    if (entry_.updateStep == NavigationUpdateStep::onCreate) {
        navigation_.updateNavigation(options_);
    }
}

void PlaceholderScene::onWillEnter()
{
    if (entry_.hasDetailID) {
        // Read before updateNavigation below, so that the options passed there carry the current
        // item; no item gives 0.
        options_.detailID = readDetailItem(state_, detailItemFieldOf(name())).value_or(0);
    }
    if (entry_.updateStep == NavigationUpdateStep::onWillEnter) {
        navigation_.updateNavigation(options_);
    }
}

void PlaceholderScene::onDidEnter()
{
    for (const std::string& other : unloadedWhenEntered_) {
        if (scenes_.isSceneLoaded(other)) {
            scenes_.unloadScene(other);
        }
    }
}

void PlaceholderScene::onWillExit()
{
    navigation_.updateNavPath(options_);
}

} // namespace olv
