#pragma once

#include "shell/database/database.h"
#include "shell/database/recipe_list_rows.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace olv {

// One favourite: its list record and what its planner toggle needs.
struct FavoriteRecord {
    RecipeListRow row;
    std::int64_t onplanner = 0;           // 1: on the planner; the toggle keeps it up to date
    std::optional<double> persons;        // the persons the base amounts are written for
    std::optional<std::int64_t> portionen; // the chosen portions; NULL counts as persons

    friend bool operator==(const FavoriteRecord&, const FavoriteRecord&) = default;
};

// The favourites (`favorite` '1') with their category, ordered by title in the
// database's byte order, each title cut to `titleLength` characters.
std::vector<FavoriteRecord> readFavoriteRecords(const Database& db, std::size_t titleLength);

// The factor a favourite put on the planner scales its entries by: portionen over
// persons, 1 without usable persons.
double plannerFactor(const FavoriteRecord& record);

enum class FavoriteRowKind { title, heading, recipe, emptyText, filler };

struct FavoriteDisplayRow {
    FavoriteRowKind kind = FavoriteRowKind::filler;
    std::string heading;      // heading rows: the group's upper-case heading
    std::size_t recipeIndex = 0; // recipe rows: from 1, in display order; its record is records[recipeIndex - 1]
    bool followsRecipe = false;  // the row above is a recipe row
    bool followsTitle = false;   // the row above is the title row

    friend bool operator==(const FavoriteDisplayRow&, const FavoriteDisplayRow&) = default;
};

// The favourites list as shown: the records in display order (grouped by the fixed
// order of the ten categories, then one trailing group per other category uid, each
// group in title order) and the display rows.
struct FavoriteList {
    std::vector<FavoriteRecord> records;
    std::vector<FavoriteDisplayRow> rows;

    // The uids in display order: a recipe row's recipeIndex is its uid's position here.
    std::vector<std::int64_t> uids() const;
};

// The heading of a category in the fixed order; empty for any other category uid.
std::string fixedCategoryHeading(std::int64_t catid);

// Groups `records` (read in title order) into the list's display order and rows.
FavoriteList buildFavoriteList(std::vector<FavoriteRecord> records);

} // namespace olv
