#include "shell/database/recipe_rows.h"

#include <cmath>

namespace olv {

void putRecipeOnPlanner(const Database& db, std::int64_t uid)
{
    db.execute("UPDATE olvapp_recipe SET onplanner = 1 WHERE uid = ?", {uid});
    db.execute("UPDATE olvapp_ingrediententry SET onplanner = 1, buy = 1 WHERE recipe = ?", {uid});
}

std::int64_t countStruckEntries(const Database& db, std::int64_t uid)
{
    return db.count("SELECT COUNT(uid) FROM olvapp_ingrediententry WHERE buy = 0 AND recipe = ?", {uid});
}

void takeRecipeOffPlanner(const Database& db, std::int64_t uid)
{
    db.execute("UPDATE olvapp_recipe SET onplanner = 0 WHERE uid = ?", {uid});
    db.execute("UPDATE olvapp_ingrediententry SET onplanner = 0, buy = 0 WHERE recipe = ?", {uid});
}

void setRecipeFavorite(const Database& db, std::int64_t uid, bool favorite)
{
    db.execute("UPDATE olvapp_recipe SET favorite = ? WHERE uid = ?", {favorite ? 1 : 0, uid});
}

void scaleRecipeEntries(const Database& db, std::int64_t uid, double factor)
{
    const double usable = std::isfinite(factor) ? factor : 1.0;
    db.execute("UPDATE olvapp_ingrediententry SET amount_planner = (amount * ?) WHERE recipe = ?", {usable, uid});
}

void setRecipePortions(const Database& db, std::int64_t uid, std::optional<std::int64_t> portions,
                       std::optional<double> persons)
{
    if (!portions || *portions <= 0) {
        return;
    }
    db.execute("UPDATE olvapp_recipe SET portionen = ? WHERE uid = ?", {*portions, uid});
    const double factor = persons && *persons != 0.0 ? static_cast<double>(*portions) / *persons : 1.0;
    scaleRecipeEntries(db, uid, factor);
}

} // namespace olv
