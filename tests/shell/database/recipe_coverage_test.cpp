#include "support/database_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace olv {
namespace {

// The shipped collection must carry a search from the first leftover on: every
// ingredient the first slot offers leads to several recipes, and the leftovers a
// household has most often meet each other in recipes. Each failure names the
// ingredient, the category or the leftover that breaks the rule.
struct RecipeCoverageTest : ::testing::Test {
    Database shipped = *Database::open(testing::shippedDatabaseFile());

    // The column `line` of each row of a query.
    std::vector<std::string> rows(const char* sql) const
    {
        std::vector<std::string> found;
        Statement s = shipped.prepare(sql);
        while (s.next()) {
            found.push_back(s.textOr("line", ""));
        }
        return found;
    }

    // The ingredient titles of each recipe.
    std::map<std::int64_t, std::set<std::string>> ingredientsByRecipe() const
    {
        std::map<std::int64_t, std::set<std::string>> recipes;
        Statement s = shipped.prepare("SELECT e.recipe AS recipe, i.title AS title FROM olvapp_ingrediententry e "
                                      "JOIN olvapp_ingredient i ON i.uid = e.ingredient WHERE e.recipe > 0");
        while (s.next()) {
            recipes[s.integerOr("recipe", 0)].insert(s.textOr("title", ""));
        }
        return recipes;
    }
};

TEST_F(RecipeCoverageTest, TheCollectionIsBroadInEveryCategory)
{
    EXPECT_GE(shipped.count("SELECT COUNT(*) FROM olvapp_recipe"), 250);
    // Main dishes the most, every other category at least 12, drinks at least 8.
    EXPECT_EQ(rows("SELECT c.title || ': ' || COUNT(r.uid) AS line FROM olvapp_recipecat c "
                   "LEFT JOIN olvapp_recipe r ON r.category = c.uid GROUP BY c.uid "
                   "HAVING COUNT(r.uid) < CASE c.uid WHEN 10 THEN 8 ELSE 12 END"),
              std::vector<std::string>{});
    EXPECT_EQ(rows("SELECT c.title || ': ' || COUNT(r.uid) AS line FROM olvapp_recipecat c "
                   "JOIN olvapp_recipe r ON r.category = c.uid WHERE c.uid <> 3 GROUP BY c.uid "
                   "HAVING COUNT(r.uid) >= (SELECT COUNT(*) FROM olvapp_recipe WHERE category = 3)"),
              std::vector<std::string>{});
    EXPECT_GE(shipped.count("SELECT COUNT(*) FROM olvapp_mentor"), 15);
    EXPECT_EQ(rows("SELECT lastname AS line FROM olvapp_mentor WHERE recipes_amount = 0"),
              std::vector<std::string>{});
}

TEST_F(RecipeCoverageTest, EveryIngredientTheFirstSlotOffersIsInThreeRecipes)
{
    // The first slot's choices, as the search reads them: ingredients of some entry
    // with all three flags set.
    EXPECT_EQ(rows("SELECT i.title || ': ' || COUNT(DISTINCT e.recipe) AS line "
                   "FROM olvapp_ingredient i JOIN olvapp_ingrediententry e ON e.ingredient = i.uid "
                   "WHERE i.suggest = 1 AND i.main = 1 AND i.used = 1 AND e.recipe > 0 "
                   "GROUP BY i.uid HAVING COUNT(DISTINCT e.recipe) < 3 ORDER BY i.title"),
              std::vector<std::string>{});
    // Offered, yet in no recipe: marked used or entered without a recipe row.
    EXPECT_EQ(rows("SELECT i.title AS line FROM olvapp_ingredient i "
                   "WHERE i.suggest = 1 AND i.main = 1 AND i.used = 1 AND NOT EXISTS (SELECT 1 FROM "
                   "olvapp_ingrediententry e JOIN olvapp_recipe r ON r.uid = e.recipe WHERE e.ingredient = i.uid)"),
              std::vector<std::string>{});
}

TEST_F(RecipeCoverageTest, TheCommonLeftoversMeetInRecipes)
{
    struct Leftover {
        const char* name;
        std::vector<std::string> rows;
    };
    const std::vector<Leftover> common = {
        {"Brot und Brötchen", {"Brot", "Brötchen", "Toastbrot", "Baguette"}},
        {"gekochte Kartoffeln", {"Pellkartoffel", "Kartoffelpüree"}},
        {"Reis", {"Reis"}},
        {"Nudeln", {"Nudel", "Spaghetti"}},
        {"Eier", {"Ei"}},
        {"Milch", {"Milch"}},
        {"Joghurt", {"Joghurt"}},
        {"Sahne", {"Sahne"}},
        {"Käse", {"Reibekäse", "Gouda", "Bergkäse", "Parmesan"}},
        {"Schinken", {"Kochschinken"}},
        {"Hackfleisch", {"Hackfleisch"}},
        {"gekochtes Hähnchen", {"Grillhähnchen"}},
        {"Äpfel", {"Apfel"}},
        {"Bananen", {"Banane"}},
        {"Birnen", {"Birne"}},
        {"Tomaten", {"Tomate"}},
        {"Karotten", {"Karotte"}},
        {"Zucchini", {"Zucchini"}},
        {"Paprika", {"Paprikaschote"}},
        {"Zwiebeln", {"Zwiebel"}},
        {"Lauch", {"Lauch"}},
        {"Spinat", {"Spinat"}},
        {"Kohl", {"Weißkohl", "Rotkohl", "Wirsing", "Chinakohl"}},
        {"Salat", {"Kopfsalat"}},
        {"Gurke", {"Salatgurke"}},
        {"Pilze", {"Champignon"}},
        {"Brokkoli", {"Brokkoli"}},
        {"Erbsen", {"Erbse"}},
        {"Beeren", {"Erdbeere", "Heidelbeere", "Himbeere"}},
        {"Zitronen", {"Zitrone"}},
    };
    ASSERT_EQ(common.size(), 30u);
    const auto recipes = ingredientsByRecipe();
    const auto holds = [](const std::set<std::string>& recipe, const Leftover& leftover) {
        for (const auto& row : leftover.rows) {
            if (recipe.count(row) > 0) {
                return true;
            }
        }
        return false;
    };
    for (const auto& leftover : common) {
        for (const auto& row : leftover.rows) {
            EXPECT_EQ(shipped.count("SELECT COUNT(*) FROM olvapp_ingredient WHERE title = ?", {row}), 1)
                << leftover.name << " names no ingredient " << row;
        }
        std::string partners;
        int partnerCount = 0;
        for (const auto& other : common) {
            if (&other == &leftover) {
                continue;
            }
            for (const auto& [uid, ingredients] : recipes) {
                if (holds(ingredients, leftover) && holds(ingredients, other)) {
                    partners += std::string(partnerCount++ == 0 ? "" : ", ") + other.name;
                    break;
                }
            }
        }
        EXPECT_GE(partnerCount, 5) << leftover.name << " shares recipes only with: " << partners;
    }
    // Many sets of three common leftovers still lead to a list of recipes.
    int triplesWithSeveral = 0;
    for (std::size_t a = 0; a < common.size(); ++a) {
        for (std::size_t b = a + 1; b < common.size(); ++b) {
            for (std::size_t c = b + 1; c < common.size(); ++c) {
                int found = 0;
                for (const auto& [uid, ingredients] : recipes) {
                    found += holds(ingredients, common[a]) && holds(ingredients, common[b]) &&
                             holds(ingredients, common[c]);
                }
                triplesWithSeveral += found >= 2;
            }
        }
    }
    EXPECT_GE(triplesWithSeveral, 100);
}

} // namespace
} // namespace olv
