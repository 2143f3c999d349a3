#pragma once

#include "shell/database/database.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace olv {

// One recipe of a recipe list (recipeListRow): the recipe joined with its category.
// Text columns that are NULL read as "".
struct RecipeListRow {
    std::int64_t uid = 0;
    std::string title;      // the first titleLength characters of the title
    std::int64_t nchars = 0; // the title's full length in characters
    std::string category;   // the category's title
    std::int64_t catid = 0;
    std::string fresh;      // "1": came with the last update
    std::string favorite;   // "1": a favourite
    std::size_t position = 0; // where its uid stands in the list that was read, from 1

    friend bool operator==(const RecipeListRow&, const RecipeListRow&) = default;
};

// The columns of a recipeListRow, the title cut bound as the first parameter, and the
// join they are read from (recipe `r`, category `c`), for lists with their own condition.
inline constexpr std::string_view recipeListColumns =
    "r.uid AS uid, substr(r.title, 1, ?) AS title, length(r.title) AS nchars, c.title AS category, "
    "c.uid AS catid, r.fresh AS fresh, r.favorite AS favorite";
inline constexpr std::string_view recipeListJoin =
    "FROM olvapp_recipe r JOIN olvapp_recipecat c ON r.category = c.uid";

// The record of the statement's current row, read by the names of recipeListColumns.
RecipeListRow recipeListRowOf(const Statement& row);

// Runs `columns` (of recipe `r` and category `c`) over the recipes of `uids` that have
// their category row, a few hundred uids a statement, and hands each result row to
// `visit`, in no set order. A given `titleLength` is bound first, for the title cut
// of recipeListColumns.
void visitListedRecipes(const Database& db, std::span<const std::int64_t> uids, std::string_view columns,
                        std::optional<std::size_t> titleLength, const std::function<void(const Statement&)>& visit);

// The records of `uids`, in the list's order, each title cut to `titleLength`
// characters. A uid whose recipe or category row is missing gives no record, so
// later records keep the positions of their own uids. The uids are read in chunks
// of a few hundred by one statement each, not one statement a uid.
std::vector<RecipeListRow> readRecipeListRows(const Database& db, std::span<const std::int64_t> uids,
                                              std::size_t titleLength);

// The title a list row shows for the record read with `titleLength`.
std::string shownTitle(const RecipeListRow& row, std::size_t titleLength);

} // namespace olv
