/*
 * Moves what the user has set in the live recipe database into a downloaded one. The read
 * functions collect rows into the lists of a UserState, and the carry functions write each list
 * back, one statement per item. Recipes and lines are matched by their stored ids, while own
 * entries are inserted as new rows. The carry functions open no transaction and stop at the first
 * failure, so the items before it have been written by then.
 */
#include "shell/update/user_state.h"

namespace olv {

namespace {

PlannerLine plannerLineOf(const Statement& row)
{
    // The values are positional and must follow the field order of PlannerLine: seven of the eight
    // fields are SqlValue, so a swapped pair would still compile.
    return {row.value("recipe"),     row.value("ingredient"),        row.value("unit"),
            row.value("amount"),     row.value("amount_planner"),    row.textOr("title_add", ""),
            row.value("onplanner"),  row.value("buy")};
}

std::optional<std::vector<PlannerLine>> readPlannerLines(const Database& live, std::string_view sql)
{
    std::vector<PlannerLine> lines;
    Statement rows = live.prepare(sql);
    while (rows.next()) {
        lines.push_back(plannerLineOf(rows));
    }
    // The loop ends on an error as well as after the last row. Only ok() tells the two apart;
    // without it a list cut short would pass as complete.
    if (!rows.ok()) {
        return std::nullopt;
    }
    return lines;
}

} // namespace

// The lines are read from the table itself, not through an index: a file whose
// index is damaged still gives all of them.
std::optional<std::vector<PlannerRecipe>> readPlannerRecipesToCarry(const Database& db)
{
    std::vector<PlannerRecipe> recipes;
    Statement rows = db.prepare("SELECT uid, portionen FROM olvapp_recipe WHERE onplanner = 1");
    while (rows.next()) {
        recipes.push_back({rows.value("uid"), rows.value("portionen")});
    }
    if (!rows.ok()) {
        return std::nullopt;
    }
    return recipes;
}

std::optional<std::vector<SqlValue>> readFavoritesToCarry(const Database& db)
{
    std::vector<SqlValue> favorites;
    Statement rows = db.prepare("SELECT uid FROM olvapp_recipe WHERE favorite = 1");
    while (rows.next()) {
        favorites.push_back(rows.value("uid"));
    }
    if (!rows.ok()) {
        return std::nullopt;
    }
    return favorites;
}

std::optional<std::vector<PlannerLine>> readPlannerLinesToCarry(const Database& db)
{
    return readPlannerLines(db, "SELECT * FROM olvapp_ingrediententry NOT INDEXED "
                                "WHERE recipe > 0 AND onplanner = 1 ORDER BY uid");
}

std::optional<std::vector<PlannerLine>> readOwnEntriesToCarry(const Database& db)
{
    return readPlannerLines(db, "SELECT * FROM olvapp_ingrediententry NOT INDEXED "
                                "WHERE recipe = 0 AND onplanner = 1 ORDER BY uid");
}

namespace {

// The recipes' lines and the own entries in one pass over the table: the same rows
// as the two reads above give, each list ordered by uid.
bool readAllPlannerLines(const Database& live, UserState& state)
{
    // SQLite gives the comparison as 1 or 0. The condition on recipe looks redundant but leaves
    // out NULL and negative values, as the separate reads do.
    Statement rows = live.prepare("SELECT *, recipe = 0 AS own_entry FROM olvapp_ingrediententry NOT INDEXED "
                                  "WHERE onplanner = 1 AND (recipe > 0 OR recipe = 0) ORDER BY uid");
    while (rows.next()) {
        auto& list = rows.integer("own_entry") == 1 ? state.ownEntries : state.plannerLines;
        list.push_back(plannerLineOf(rows));
    }
    return rows.ok();
}

} // namespace

std::optional<UserState> readUserState(const Database& live)
{
    auto recipes = readPlannerRecipesToCarry(live);
    auto favorites = readFavoritesToCarry(live);
    if (!recipes || !favorites) {
        return std::nullopt;
    }
    // The two empty lists are the planner lines and own entries, which the pass below fills.
    UserState state{std::move(*recipes), {}, {}, std::move(*favorites)};
    if (!readAllPlannerLines(live, state)) {
        return std::nullopt;
    }
    return state;
}

bool carryPlannerRecipes(const Database& downloaded, const std::vector<PlannerRecipe>& recipes)
{
    for (const PlannerRecipe& r : recipes) {
        // Values are bound in the order of the question marks: portions first, then uid, the
        // reverse of the struct's fields.
        if (!downloaded.execute("UPDATE olvapp_recipe SET onplanner = 1, portionen = ? WHERE uid = ?",
                                {r.portionen, r.uid})) {
            return false;
        }
    }
    return true;
}

// The unary + keeps SQLite off the index on ingredient, which holds hundreds of
// lines a key, so that it looks the few lines of the recipe up instead.
bool carryPlannerLines(const Database& downloaded, const std::vector<PlannerLine>& lines)
{
    for (const PlannerLine& l : lines) {
        // When two carried lines share recipe and ingredient, the later one in the list stands for
        // both: amounts 100 and then 50 leave 50 in each matching row.
        if (!downloaded.execute("UPDATE olvapp_ingrediententry SET amount = ?, amount_planner = ?, unit = ?, "
                                "title_add = ?, onplanner = ?, buy = ? WHERE recipe = ? AND +ingredient = ?",
                                {l.amount, l.amountPlanner, l.unit, l.titleAdd, l.onplanner, l.buy, l.recipe,
                                 l.ingredient})) {
            return false;
        }
    }
    return true;
}

bool carryOwnEntries(const Database& downloaded, const std::vector<PlannerLine>& entries)
{
    for (const PlannerLine& e : entries) {
        // The subquery runs anew for each insert, so after a greatest uid of 500 two entries get
        // 501 and 502. The uid from the live file is not carried, as PlannerLine holds none.
        if (!downloaded.execute(
                "INSERT INTO olvapp_ingrediententry "
                "(uid, recipe, ingredient, unit, amount, amount_planner, title_add, onplanner, buy) VALUES "
                "((SELECT COALESCE(MAX(uid), 0) + 1 FROM olvapp_ingrediententry), 0, ?, ?, ?, ?, ?, ?, ?)",
                {e.ingredient, e.unit, e.amount, e.amountPlanner, e.titleAdd, e.onplanner, e.buy})) {
            return false;
        }
    }
    return true;
}

bool carryFavorites(const Database& downloaded, const std::vector<SqlValue>& favorites)
{
    for (const SqlValue& uid : favorites) {
        if (!downloaded.execute("UPDATE olvapp_recipe SET favorite = 1 WHERE uid = ?", {uid})) {
            return false;
        }
    }
    return true;
}

} // namespace olv
