#include "planner/planner_scenes.h"

#include "shell/app.h"

namespace olv {

void registerPlannerScenes(App& app)
{
    (void)app; // the area's scenes are registered here as they are written
}

} // namespace olv
