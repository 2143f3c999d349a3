#include "info/info_scenes.h"

#include "shell/app.h"

namespace olv {

void registerInfoScenes(App& app)
{
    (void)app; // the area's scenes are registered here as they are written
}

} // namespace olv
