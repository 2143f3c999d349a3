#include "knowledge/knowledge_scenes.h"

#include "shell/app.h"

namespace olv {

void registerKnowledgeScenes(App& app)
{
    (void)app; // the area's scenes are registered here as they are written
}

} // namespace olv
