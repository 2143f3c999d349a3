#pragma once

namespace olv {

class App;

// Registers this area's scenes over their placeholders in the App's scene manager.
void registerRecipeScenes(App& app);

} // namespace olv
