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
    // The few fresh rows are sorted after one pass over the table; walking the index
    // on title would look every recipe up on its own. uid orders equal titles as the
    // index would.
    Statement rows = db.prepare(
        "SELECT uid, title, fresh FROM olvapp_recipe NOT INDEXED WHERE fresh = 1 ORDER BY title, uid");
    while (rows.next()) {
        if (const auto uid = rows.integer("uid")) {
            fresh.freshRecipeList.push_back(*uid);
        }
    }
    fresh.freshRecipeListAmount = static_cast<std::int64_t>(fresh.freshRecipeList.size());
    return fresh;
}

} // namespace olv
