#include "shell/database/recipe_list_rows.h"

#include "shell/text/list_text_cut.h"

#include <algorithm>
#include <unordered_map>

namespace olv {
namespace {

// Well below SQLite's limit on the number of parameters of one statement.
constexpr std::size_t uidsPerStatement = 500;

std::string chunkStatement(std::size_t uidCount)
{
    std::string sql = "SELECT " + std::string(recipeListColumns) + " " + std::string(recipeListJoin) +
                      " WHERE r.uid IN (";
    for (std::size_t i = 0; i < uidCount; ++i) {
        sql += i == 0 ? "?" : ", ?";
    }
    return sql + ")";
}

void readChunk(const Database& db, std::span<const int> uids, std::size_t titleLength,
               std::unordered_map<std::int64_t, RecipeListRow>& found)
{
    std::vector<SqlValue> params;
    params.reserve(uids.size() + 1);
    params.emplace_back(static_cast<std::int64_t>(titleLength));
    for (const int uid : uids) {
        params.emplace_back(uid);
    }
    Statement rows = db.prepareWithValues(chunkStatement(uids.size()), params);
    while (rows.next()) {
        RecipeListRow record = recipeListRowOf(rows);
        found.emplace(record.uid, std::move(record));
    }
}

} // namespace

RecipeListRow recipeListRowOf(const Statement& row)
{
    return RecipeListRow{
        .uid = row.integerOr("uid", 0),
        .title = row.textOr("title", ""),
        .nchars = row.integerOr("nchars", 0),
        .category = row.textOr("category", ""),
        .catid = row.integerOr("catid", 0),
        .fresh = row.textOr("fresh", ""),
        .favorite = row.textOr("favorite", ""),
    };
}

std::vector<RecipeListRow> readRecipeListRows(const Database& db, std::span<const int> uids, std::size_t titleLength)
{
    std::unordered_map<std::int64_t, RecipeListRow> found;
    found.reserve(uids.size());
    for (std::size_t from = 0; from < uids.size(); from += uidsPerStatement) {
        readChunk(db, uids.subspan(from, std::min(uidsPerStatement, uids.size() - from)), titleLength, found);
    }
    std::vector<RecipeListRow> records;
    records.reserve(found.size());
    for (std::size_t i = 0; i < uids.size(); ++i) {
        const auto it = found.find(uids[i]);
        if (it != found.end()) {
            records.push_back(it->second);
            records.back().position = i + 1;
        }
    }
    return records;
}

std::string shownTitle(const RecipeListRow& row, std::size_t titleLength)
{
    return shownListTitle(row.title, row.nchars, titleLength);
}

} // namespace olv
