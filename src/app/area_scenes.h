#pragma once

namespace olv {

class App;

// Registers the real scenes of every area (search, recipes, planner, knowledge,
// information) over the shell's placeholders. Start-up runs it before the title
// scene, in the app and in the tests alike.
void registerAreaScenes(App& app);

} // namespace olv
