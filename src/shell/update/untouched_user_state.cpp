#include "shell/update/untouched_user_state.h"

namespace olv {

bool clearPlannerState(const Database& downloaded)
{
    return downloaded.execute("UPDATE olvapp_recipe SET onplanner = 0, portionen = persons") &&
           downloaded.execute("UPDATE olvapp_ingrediententry SET amount_planner = 0, onplanner = 0, buy = 0") &&
           downloaded.execute("DELETE FROM olvapp_ingrediententry WHERE recipe = 0");
}

bool clearFreshMarks(const Database& downloaded)
{
    return downloaded.execute("UPDATE olvapp_recipe SET fresh = 0");
}

bool clearFavorites(const Database& downloaded)
{
    return downloaded.execute("UPDATE olvapp_recipe SET favorite = 0");
}

} // namespace olv
