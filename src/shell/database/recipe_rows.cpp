/*
 * Writes and reads a recipe's planner, favourite and portion state in olvapp_recipe and its rows
 * in olvapp_ingrediententry. Actions that need several statements open a Transaction and chain the
 * statements with `&&`, so the first failure skips the rest and commit is not reached.
 * Single-statement actions run without one.
 */
#include "shell/database/recipe_rows.h"

#include "shell/database/transaction.h"

#include <cmath>

namespace olv {

namespace {

// Opens no transaction itself: putRecipeOnPlanner holds one around both updates, so recipe and
// entries cannot end up marked differently.
bool markOnPlanner(const Database& db, std::int64_t uid)
{
    return db.execute("UPDATE olvapp_recipe SET onplanner = 1 WHERE uid = ?", {uid}) &&
           db.execute("UPDATE olvapp_ingrediententry SET onplanner = 1, buy = 1 WHERE recipe = ?", {uid});
}

} // namespace

bool scaleRecipeEntries(const Database& db, std::int64_t uid, double factor)
{
    const double usable = std::isfinite(factor) ? factor : 1.0;
    // Starts from `amount`, not from the previous `amount_planner`, so scaling twice does not
    // multiply the factors.
    return db.execute("UPDATE olvapp_ingrediententry SET amount_planner = (amount * ?) WHERE recipe = ?",
                      {usable, uid});
}

bool putRecipeOnPlanner(const Database& db, std::int64_t uid, std::optional<double> factor)
{
    Transaction transaction(db);
    return markOnPlanner(db, uid) && (!factor || scaleRecipeEntries(db, uid, *factor)) && transaction.commit();
}

std::optional<StoredRecipeMarks> readRecipeMarks(const Database& db, std::int64_t uid)
{
    // A NULL mark makes its comparison NULL, which integerOr reads as 0, so the mark counts as not
    // set.
    Statement row = db.prepare("SELECT favorite = 1 AS favorite, onplanner = 1 AS onplanner FROM olvapp_recipe "
                               "WHERE uid = ?",
                               {uid});
    if (!row.next()) {
        return std::nullopt;
    }
    return StoredRecipeMarks{.favorite = row.integerOr("favorite", 0) == 1,
                             .onPlanner = row.integerOr("onplanner", 0) == 1};
}

std::int64_t countStruckEntries(const Database& db, std::int64_t uid)
{
    return db.count("SELECT COUNT(uid) FROM olvapp_ingrediententry WHERE buy = 0 AND recipe = ?", {uid});
}

bool takeRecipeOffPlanner(const Database& db, std::int64_t uid)
{
    Transaction transaction(db);
    return db.execute("UPDATE olvapp_recipe SET onplanner = 0 WHERE uid = ?", {uid}) &&
           db.execute("UPDATE olvapp_ingrediententry SET onplanner = 0, buy = 0 WHERE recipe = ?", {uid}) &&
           transaction.commit();
}

bool setRecipeFavorite(const Database& db, std::int64_t uid, bool favorite)
{
    return db.execute("UPDATE olvapp_recipe SET favorite = ? WHERE uid = ?", {favorite ? 1 : 0, uid});
}

bool setRecipePortions(const Database& db, std::int64_t uid, std::optional<std::int64_t> portions,
                       std::optional<double> persons)
{
    if (!portions || *portions <= 0) {
        return true;
    }
    // 6 portions of a recipe for 4 persons give 1.5, so an amount of 200 becomes 300. Missing or
    // zero persons give 1.0, which also avoids dividing by zero; a NaN is caught in
    // scaleRecipeEntries.
    const double factor = persons && *persons != 0.0 ? static_cast<double>(*portions) / *persons : 1.0;
    Transaction transaction(db);
    return db.execute("UPDATE olvapp_recipe SET portionen = ? WHERE uid = ?", {*portions, uid}) &&
           scaleRecipeEntries(db, uid, factor) && transaction.commit();
}

} // namespace olv
