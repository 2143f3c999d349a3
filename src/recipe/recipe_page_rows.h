#pragma once

#include "shell/database/database.h"
#include "shell/text/amount_text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace olv {

// The recipe as its page reads it on entry. NULL texts read as "".
struct RecipePageRow {
    std::string title;
    std::string description;
    std::string category;
    std::string category2; // SQL upper case of the category: ASCII letters only
    std::int64_t mentor = 0;
    std::int64_t onplanner = 0;
    std::string time;
    std::optional<double> persons;
    std::int64_t portions = 0; // the chosen portions; a NULL portionen counts as persons
    std::string fresh;
    std::int64_t favorite = 0;
};

struct ChefRow {
    std::string firstname;
    std::string lastname;
    std::string description;
};

// Everything one entry of the recipe page reads.
struct RecipePageContent {
    std::optional<RecipePageRow> recipe; // none without a recipe row or its category row
    std::optional<ChefRow> chef;         // none for mentor 0 or a chef without a row
    std::vector<IngredientLineRow> ingredients;
    std::vector<std::string> spices;
    std::vector<std::string> steps;
};

// The recipe with its category, or none.
std::optional<RecipePageRow> readRecipePageRow(const Database& db, std::int64_t uid);
std::optional<ChefRow> readChefRow(const Database& db, std::int64_t uid);
// The lines whose ingredient and unit rows exist, by singular title in byte order.
std::vector<IngredientLineRow> readIngredientLines(const Database& db, std::int64_t uid);
std::vector<std::string> readSpiceTitles(const Database& db, std::int64_t uid);
std::vector<std::string> readStepTexts(const Database& db, std::int64_t uid);

// All of it; chef, lines, spices and steps only for a recipe that has a row.
RecipePageContent readRecipePageContent(const Database& db, std::int64_t uid);

// The page's scaling: chosen portions over persons, 1 without usable persons.
double pageFactor(const RecipePageRow& row);

} // namespace olv
