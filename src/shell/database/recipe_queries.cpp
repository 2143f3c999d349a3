#include "shell/database/recipe_queries.h"

namespace olv {

std::int64_t countRecipes(const Database& db)
{
    return db.count("SELECT COUNT(uid) FROM olvapp_recipe");
}

std::int64_t countMentors(const Database& db)
{
    return db.count("SELECT COUNT(uid) FROM olvapp_mentor");
}

FreshRecipeList getFreshRecipeList(const Database& db)
{
    FreshRecipeList fresh;
    Statement rows = db.prepare("SELECT uid, title, fresh FROM olvapp_recipe WHERE fresh = 1 ORDER BY title");
    while (rows.next()) {
        if (const auto uid = rows.integer("uid")) {
            fresh.freshRecipeList.push_back(*uid);
        }
    }
    fresh.freshRecipeListAmount = static_cast<std::int64_t>(fresh.freshRecipeList.size());
    return fresh;
}

} // namespace olv
