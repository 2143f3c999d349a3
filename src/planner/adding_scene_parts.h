#pragma once

#include "platform/display/color.h"
#include "platform/display/shapes.h"
#include "shell/navigation/scene_options.h"

#include <string>

namespace olv {

// The options of the two scenes that add an own ingredient: never on the history,
// the menu's highlight left as it is.
SceneOptions addingSceneOptions(std::string navTitle, std::string sceneName);

RectPtr colouredRect(float width, float height, Color color);

} // namespace olv
