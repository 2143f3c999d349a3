/*
 * Turns plain numbers into the German subtitle and count texts of the menu's entries.
 * readNavOverlayCounts gathers the numbers, from the navigation state for recipes and chefs and
 * from SQL queries for the rest, and hands them to one formatting function per entry. Those
 * functions touch no database, so their wording depends on their arguments alone.
 */
#include "shell/chrome/nav_overlay_counts.h"

namespace olv {
namespace {

// The text brings its own leading space: 12 and " neu" give "12 neu".
std::string numbered(std::int64_t n, const char* text)
{
    return std::to_string(n) + text;
}

} // namespace

EntryCount recipesEntryCount(const NavigationState& state)
{
    EntryCount e;
    e.subtitle = state.amountAvailRecipe > 0 ? numbered(state.amountAvailRecipe, " Rezepte insgesamt")
                                             : "Rezepte insgesamt";
    // A search amount of 0 shows as "*", not as "0".
    e.count = state.searchRecipeAmount != 0 ? std::to_string(state.searchRecipeAmount) : "*";
    // Fresh recipes replace the total instead of joining it: with 500 recipes and 12 fresh ones
    // the subtitle reads "davon 12 neu".
    if (state.freshRecipeListAmount > 0) {
        e.subtitle = "davon " + numbered(state.freshRecipeListAmount, " neu");
    }
    return e;
}

EntryCount chefsEntryCount(const NavigationState& state)
{
    return {state.amountAvailMentor > 0 ? numbered(state.amountAvailMentor, " Sterneköche und andere")
                                        : "Sterneköche und andere",
            ""};
}

EntryCount favoritesEntryCount(std::int64_t favorites)
{
    if (favorites > 0) {
        return {"Deine Lieblingsrezepte", std::to_string(favorites)};
    }
    return {"noch keine Lieblingsrezepte", ""};
}

EntryCount plannerEntryCount(std::int64_t recipes, std::int64_t ownEntries)
{
    // Without recipes the count stays empty even if own entries exist: 0 recipes and 3 entries
    // give "Weitere Zutaten" and no number.
    if (recipes <= 0) {
        if (ownEntries == 1) {
            return {"Eine weitere Zutat", ""};
        }
        return {ownEntries > 1 ? "Weitere Zutaten" : "ist leer", ""};
    }
    // 2 recipes and 1 own entry give "2 Rezepte und eine weitere Zutat" with the count "2"; own
    // entries never add to the count.
    std::string subtitle = numbered(recipes, recipes == 1 ? " Rezept" : " Rezepte");
    if (ownEntries == 1) {
        subtitle += " und eine weitere Zutat";
    } else if (ownEntries > 1) {
        subtitle += " und weitere Zutaten";
    }
    return {subtitle, std::to_string(recipes)};
}

EntryCount shoppingEntryCount(std::int64_t items)
{
    if (items > 1) {
        return {numbered(items, " Zutaten"), std::to_string(items)};
    }
    if (items == 1) {
        return {"1 Zutat", "1"};
    }
    return {"ist leer", ""};
}

std::vector<ShoppingItemKey> readShoppingRows(const Database& db)
{
    std::vector<ShoppingItemKey> rows;
    // "+ingredient" keeps SQLite from walking the whole ingredient index in order and
    // looking up every entry: the few rows to buy are found by one scan and sorted.
    Statement s = db.prepare("SELECT uid, recipe, ingredient, title_add, unit FROM olvapp_ingrediententry "
                             "WHERE onplanner = 1 AND buy = 1 ORDER BY +ingredient, title_add, unit");
    while (s.next()) {
        rows.push_back({s.integer("ingredient"), s.textOr("title_add", ""), s.integer("unit")});
    }
    return rows;
}

NavOverlayCounts readNavOverlayCounts(const NavigationState& state, const Database* db)
{
    NavOverlayCounts c;
    c.recipes = recipesEntryCount(state);
    c.chefs = chefsEntryCount(state);
    std::int64_t favorites = 0;
    std::int64_t plannerRecipes = 0;
    std::int64_t ownEntries = 0;
    std::int64_t shoppingItems = 0;
    // A null database leaves the four numbers at 0, so the formatting functions below choose their
    // empty wording, such as "ist leer".
    if (db != nullptr) {
        favorites = db->count("SELECT COUNT(uid) FROM olvapp_recipe WHERE favorite = 1");
        plannerRecipes = db->count("SELECT COUNT(uid) FROM olvapp_recipe WHERE onplanner = 1");
        // Rows with recipe = 0 count as own entries here; the shopping rows have no such condition
        // and include both kinds.
        ownEntries = db->count("SELECT COUNT(uid) FROM olvapp_ingrediententry WHERE onplanner = 1 AND recipe = 0");
        shoppingItems = countShoppingItems(readShoppingRows(*db));
    }
    c.favoriteRecipeListAmount = favorites;
    c.hasFavorites = favorites > 0;
    c.favorites = favoritesEntryCount(favorites);
    c.planner = plannerEntryCount(plannerRecipes, ownEntries);
    c.shopping = shoppingEntryCount(shoppingItems);
    return c;
}

} // namespace olv
