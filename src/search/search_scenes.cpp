#include "search/search_scenes.h"

#include "shell/app.h"

namespace olv {

void registerSearchScenes(App& app)
{
    (void)app; // the area's scenes are registered here as they are written
}

} // namespace olv
