/*
 * Reads what the recipe page shows from the database, with one query for each part.
 * readRecipePageContent is the way in: it reads the recipe's own row first and goes on to chef,
 * ingredients, spices and steps if that row exists. The readers take the recipe's uid, also the
 * one for the chef, and turn NULL columns into defaults, so the layout rarely has to deal with
 * missing values. pageFactor then derives the factor for the amounts from the portions and persons
 * read here.
 */
#include "recipe/recipe_page_rows.h"

#include <algorithm>
#include <cmath>

namespace olv {
namespace {

// A NULL portionen counts as the persons, kept to a whole number in range.
std::int64_t portionsOr(std::optional<std::int64_t> portions, std::optional<double> persons)
{
    // A stored number is taken as it is, even 0.
    if (portions) {
        return *portions;
    }
    if (!persons || !std::isfinite(*persons)) {
        return 0;
    }
    // Clamping comes before the cast because converting a double outside the integer's range is
    // undefined. 2.5 persons become 2 portions, and -3 become 0.
    return static_cast<std::int64_t>(std::clamp(*persons, 0.0, 1e6));
}

} // namespace

std::optional<RecipePageRow> readRecipePageRow(const Database& db, std::int64_t uid)
{
    // The inner join means that a recipe whose category does not exist yields no row, and so
    // counts as not found.
    Statement s = db.prepare("SELECT r.title AS title, r.description AS description, c.title AS category, "
                             "upper(c.title) AS category2, r.mentor AS mentor, r.onplanner AS onplanner, "
                             "r.time AS time, r.persons AS persons, r.portionen AS portions, r.fresh AS fresh, "
                             "r.favorite AS favorite "
                             "FROM olvapp_recipe r INNER JOIN olvapp_recipecat c ON r.category = c.uid "
                             "WHERE r.uid = ?",
                             {uid});
    if (!s.next()) {
        return std::nullopt;
    }
    RecipePageRow row{
        .title = s.textOr("title", ""),
        .description = s.textOr("description", ""),
        .category = s.textOr("category", ""),
        .category2 = s.textOr("category2", ""),
        .mentor = s.integerOr("mentor", 0),
        .onplanner = s.integerOr("onplanner", 0),
        .time = s.textOr("time", ""),
        .persons = s.real("persons"),
        .fresh = s.textOr("fresh", ""),
        .favorite = s.integerOr("favorite", 0) == 1 ? 1 : 0,
    };
    // Set after the initialiser because the fallback needs the persons already read.
    row.portions = portionsOr(s.integer("portions"), row.persons);
    return row;
}

std::optional<ChefRow> readChefRow(const Database& db, std::int64_t uid)
{
    // `uid` is the recipe's, not the mentor's; the join finds the chef through the recipe's mentor
    // column.
    Statement s = db.prepare("SELECT m.name AS firstname, m.lastname AS lastname, m.description AS description "
                             "FROM olvapp_mentor m INNER JOIN olvapp_recipe r ON m.uid = r.mentor WHERE r.uid = ?",
                             {uid});
    if (!s.next()) {
        return std::nullopt;
    }
    return ChefRow{s.textOr("firstname", ""), s.textOr("lastname", ""), s.textOr("description", "")};
}

std::vector<IngredientLineRow> readIngredientLines(const Database& db, std::int64_t uid)
{
    // Entries whose ingredient or unit is missing drop out through the inner joins. The order by
    // singular title is also the order of the rows on the page.
    Statement s = db.prepare("SELECT e.amount AS amount, u.useamount AS useamount, u.uid AS unitid, "
                             "u.title AS unit_si, u.pl_title AS unit_pl, u.useunit AS useunit, "
                             "i.title AS title_si, i.pl_title AS title_pl, i.cat_lex AS lexid "
                             "FROM olvapp_ingrediententry e "
                             "INNER JOIN olvapp_ingredient i ON e.ingredient = i.uid "
                             "INNER JOIN olvapp_ingredientunit u ON e.unit = u.uid "
                             "WHERE e.recipe = ? ORDER BY i.title ASC",
                             {uid});
    std::vector<IngredientLineRow> lines;
    while (s.next()) {
        lines.push_back({
            .amount = s.realOr("amount", 0),
            .useamount = s.integerOr("useamount", 0),
            .unitid = s.integerOr("unitid", 0),
            .unit_si = s.textOr("unit_si", ""),
            .unit_pl = s.textOr("unit_pl", ""),
            .useunit = s.integerOr("useunit", 0),
            .title_si = s.textOr("title_si", ""),
            .title_pl = s.textOr("title_pl", ""),
            .lexid = s.textOr("lexid", ""),
        });
    }
    return lines;
}

std::vector<std::string> readSpiceTitles(const Database& db, std::int64_t uid)
{
    // In the linking table uid_local is the recipe and uid_foreign the spice.
    Statement s = db.prepare("SELECT s.title AS title FROM olvapp_recipe_spice_mm m "
                             "INNER JOIN olvapp_spice s ON m.uid_foreign = s.uid "
                             "WHERE m.uid_local = ? ORDER BY s.title ASC",
                             {uid});
    std::vector<std::string> titles;
    while (s.next()) {
        titles.push_back(s.textOr("title", ""));
    }
    return titles;
}

std::vector<std::string> readStepTexts(const Database& db, std::int64_t uid)
{
    // The page numbers steps by their position in this list, so the order by uid decides which
    // step is number 1.
    Statement s = db.prepare("SELECT description FROM olvapp_cookingstep WHERE recipe = ? ORDER BY uid", {uid});
    std::vector<std::string> steps;
    while (s.next()) {
        steps.push_back(s.textOr("description", ""));
    }
    return steps;
}

RecipePageContent readRecipePageContent(const Database& db, std::int64_t uid)
{
    RecipePageContent content;
    content.recipe = readRecipePageRow(db, uid);
    if (!content.recipe) {
        return content;
    }
    // 0 stands for no chef, and a NULL is read as 0 too. A mentor that is set but has no row also
    // leaves content.chef empty.
    if (content.recipe->mentor != 0) {
        content.chef = readChefRow(db, uid);
    }
    content.ingredients = readIngredientLines(db, uid);
    content.spices = readSpiceTitles(db, uid);
    content.steps = readStepTexts(db, uid);
    return content;
}

double pageFactor(const RecipePageRow& row)
{
    // Missing persons are passed on as 0, and the portions can be 0 as well when neither value is
    // stored.
    return portionFactor(static_cast<double>(row.portions), row.persons.value_or(0));
}

} // namespace olv
