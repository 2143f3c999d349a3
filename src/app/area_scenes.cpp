/*
 * Passes the app to one registration function per area, one after the other, and keeps no state of
 * its own.
 */
#include "app/area_scenes.h"

#include "info/info_scenes.h"
#include "knowledge/knowledge_scenes.h"
#include "planner/planner_scenes.h"
#include "recipe/recipe_scenes.h"
#include "search/search_scenes.h"

namespace olv {

void registerAreaScenes(App& app)
{
    registerSearchScenes(app);
    registerRecipeScenes(app);
    registerPlannerScenes(app);
    registerKnowledgeScenes(app);
    registerInfoScenes(app);
}

} // namespace olv
