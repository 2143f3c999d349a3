/*
 * Changes what is on the planner through the onplanner and buy flags of the stored entries.
 * Entries with recipe 0 are the user's own and are deleted when they go, while the clearing edits
 * leave recipe entries in the table and only reset their flags. Both clearing edits commit as
 * their last step, so an early false leaves the transaction uncommitted.
 */
#include "planner/planner_edits.h"

#include "shell/database/recipe_rows.h"
#include "shell/database/transaction.h"

#include <vector>

namespace olv {
namespace {

// The uids are gathered before the caller updates the same table, so no query is still reading it
// by then.
std::vector<std::int64_t> plannerRecipeUids(const Database& db)
{
    std::vector<std::int64_t> uids;
    Statement recipes = db.prepare("SELECT uid FROM olvapp_recipe WHERE onplanner = 1");
    while (recipes.next()) {
        if (const auto uid = recipes.integer("uid")) {
            uids.push_back(*uid);
        }
    }
    return uids;
}

} // namespace

bool setPlannerEntryBuy(const Database& db, const PlannerEntryKey& key, int buy)
{
    return db.execute("UPDATE olvapp_ingrediententry SET buy = ? WHERE ingredient = ? AND title_add = ? AND recipe = ? "
                      "AND unit = ? AND onplanner = 1",
                      {buy == 0 ? 0 : 1, key.ingredient, key.title_add, key.recipe, key.unit});
}

bool removePlannerGroup(const Database& db, std::int64_t recipeID)
{
    // Ids of 0 and below both go on to the delete of the own entries.
    if (recipeID > 0) {
        return takeRecipeOffPlanner(db, recipeID);
    }
    return db.execute("DELETE FROM olvapp_ingrediententry WHERE recipe = 0");
}

bool clearPlanner(const Database& db)
{
    Transaction transaction(db);
    return db.execute("UPDATE olvapp_recipe SET onplanner = 0 WHERE onplanner = 1") &&
           db.execute("UPDATE olvapp_ingrediententry SET onplanner = 0, buy = 0") &&
           db.execute("DELETE FROM olvapp_ingrediententry WHERE recipe = 0") && transaction.commit();
}

bool clearStruckPlannerEntries(const Database& db)
{
    Transaction transaction(db);
    // Must come before the count below, which relies on struck entries being off the planner
    // already.
    if (!db.execute("UPDATE olvapp_ingrediententry SET onplanner = 0 WHERE buy = 0") ||
        !db.execute("DELETE FROM olvapp_ingrediententry WHERE recipe = 0 AND buy = 0")) {
        return false;
    }
    for (const std::int64_t uid : plannerRecipeUids(db)) {
        // A recipe whose three entries were all struck counts 0 and leaves; with one still to buy
        // it stays.
        if (db.count("SELECT COUNT(uid) FROM olvapp_ingrediententry WHERE onplanner = 1 AND recipe = ?", {uid}) == 0 &&
            !db.execute("UPDATE olvapp_recipe SET onplanner = 0 WHERE uid = ?", {uid})) {
            return false;
        }
    }
    return transaction.commit();
}

} // namespace olv
