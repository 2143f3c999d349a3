#pragma once

namespace olv {

class App;

// Registers this area's scenes over their placeholders in the App's scene manager.
void registerSearchScenes(App& app);

} // namespace olv
