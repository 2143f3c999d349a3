#include "planner/planner_scenes.h"

#include "planner/P1_planer.h"
#include "shell/app.h"

namespace olv {

void registerPlannerScenes(App& app)
{
    app.scenes().registerScene("P1_planer", [&app](const std::string&) { return std::make_unique<P1_planer>(app); });
}

} // namespace olv
