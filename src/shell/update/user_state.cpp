#include "shell/update/user_state.h"

namespace olv {

namespace {

PlannerLine plannerLineOf(const Statement& row)
{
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
    if (!rows.ok()) {
        return std::nullopt;
    }
    return lines;
}

} // namespace

std::optional<UserState> readUserState(const Database& live)
{
    UserState state;
    Statement recipes = live.prepare("SELECT uid, portionen FROM olvapp_recipe WHERE onplanner = 1");
    while (recipes.next()) {
        state.plannerRecipes.push_back({recipes.value("uid"), recipes.value("portionen")});
    }
    Statement favorites = live.prepare("SELECT uid FROM olvapp_recipe WHERE favorite = 1");
    while (favorites.next()) {
        state.favorites.push_back(favorites.value("uid"));
    }
    // "+uid" keeps SQLite from walking every line in uid order: the planned lines are
    // found by their index and sorted.
    auto lines = readPlannerLines(
        live, "SELECT * FROM olvapp_ingrediententry WHERE recipe > 0 AND onplanner = 1 ORDER BY +uid");
    auto own = readPlannerLines(
        live, "SELECT * FROM olvapp_ingrediententry WHERE recipe = 0 AND onplanner = 1 ORDER BY uid");
    if (!recipes.ok() || !favorites.ok() || !lines || !own) {
        return std::nullopt;
    }
    state.plannerLines = std::move(*lines);
    state.ownEntries = std::move(*own);
    return state;
}

bool carryPlannerRecipes(const Database& downloaded, const std::vector<PlannerRecipe>& recipes)
{
    for (const PlannerRecipe& r : recipes) {
        if (!downloaded.execute("UPDATE olvapp_recipe SET onplanner = 1, portionen = ? WHERE uid = ?",
                                {r.portionen, r.uid})) {
            return false;
        }
    }
    return true;
}

bool carryPlannerLines(const Database& downloaded, const std::vector<PlannerLine>& lines)
{
    for (const PlannerLine& l : lines) {
        if (!downloaded.execute("UPDATE olvapp_ingrediententry SET amount = ?, amount_planner = ?, unit = ?, "
                                "title_add = ?, onplanner = ?, buy = ? WHERE recipe = ? AND ingredient = ?",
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
