#pragma once

#include "platform/scenes/scene_manager.h"
#include "shell/navigation/navigation_state.h"
#include "shell/update/update_app_link.h"

namespace olv {

// The update's link to the app: the recipe count and fresh recipes live in the
// navigation state, and the way back leads to the search scene with its search
// started over.
UpdateAppLink navigationUpdateLink(NavigationState& state, SceneManager& scenes);

} // namespace olv
