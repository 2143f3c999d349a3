/*
 * Runs a fixed list of CREATE INDEX statements one after another and tells whether all of them
 * completed.
 */
#include "shell/database/app_indexes.h"

#include <array>
#include <string_view>

namespace olv {

bool addAppIndexes(const Database& db)
{
    constexpr std::array<std::string_view, 5> indexes = {
        "CREATE INDEX IF NOT EXISTS olvapp_ingrediententry_onplanner ON olvapp_ingrediententry (recipe) "
        "WHERE onplanner = 1",
        "CREATE INDEX IF NOT EXISTS olvapp_ingrediententry_buy ON olvapp_ingrediententry (ingredient) "
        "WHERE buy = 1",
        "CREATE INDEX IF NOT EXISTS olvapp_recipe_onplanner ON olvapp_recipe (title) WHERE onplanner = 1",
        "CREATE INDEX IF NOT EXISTS olvapp_recipe_category ON olvapp_recipe (category)",
        "CREATE INDEX IF NOT EXISTS olvapp_recipe_title ON olvapp_recipe (title)",
    };
    bool made = true;
    for (const std::string_view sql : indexes) {
        // The call stands left of && so that it runs even after an earlier failure; one index that
        // cannot be made does not cost the others.
        made = db.execute(sql) && made;
    }
    return made;
}

} // namespace olv
