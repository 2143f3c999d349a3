#pragma once

#include "shell/navigation/scene_options.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace olv {

// Where a scene calls updateNavigation: most when they are about to be shown,
// a few (the title scene, the figures page, the chefs page) once when built.
enum class NavigationUpdateStep { onCreate, onWillEnter };

// The fixed facts of one registered scene name.
struct SceneEntry {
    std::string_view name;
    std::string_view navTitle; // the title declared with the options; many scenes set it on entry
    std::string_view chapterNr;
    bool putIntoNavPath = true;
    SwipeListSource swipeList = SwipeListSource::none;
    bool hasDetailID = false;
    NavigationUpdateStep updateStep = NavigationUpdateStep::onWillEnter;
};

// Every scene name of the app, twins under both names.
std::span<const SceneEntry> sceneTable();
const SceneEntry* findSceneEntry(std::string_view name);

// The options a scene declares when it is loaded under `name`; none for an unknown name.
std::optional<SceneOptions> sceneOptionsFor(std::string_view name);

// The other name of a twin scene: "2" appended, or a trailing "2" dropped.
std::string twinScene(std::string_view name);

} // namespace olv
