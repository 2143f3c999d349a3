/*
 * Reads the list records of many recipe uids with few statements. visitListedRecipes splits the
 * uids into chunks, builds one SELECT for each and hands its rows to a callback;
 * readRecipeListRows collects those rows by uid and then walks the caller's list again, because
 * SQL returns them in no set order. Statement text and bound values are built separately, so their
 * parameters have to agree in number and order.
 */
#include "shell/database/recipe_list_rows.h"

#include "shell/text/list_text_cut.h"

#include <algorithm>
#include <unordered_map>

namespace olv {
namespace {

// Well below SQLite's limit on the number of parameters of one statement.
constexpr std::size_t uidsPerStatement = 500;

// Three uids end the text in `IN (?, ?, ?)`; the uids themselves are bound later.
std::string chunkStatement(std::string_view columns, std::size_t uidCount)
{
    std::string sql = "SELECT " + std::string(columns) + " " + std::string(recipeListJoin) + " WHERE r.uid IN (";
    for (std::size_t i = 0; i < uidCount; ++i) {
        sql += i == 0 ? "?" : ", ?";
    }
    return sql + ")";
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

void visitListedRecipes(const Database& db, std::span<const std::int64_t> uids, std::string_view columns,
                        std::optional<std::size_t> titleLength, const std::function<void(const Statement&)>& visit)
{
    std::vector<SqlValue> params;
    // 1200 uids run as chunks of 500, 500 and 200; an empty list runs no statement.
    for (std::size_t from = 0; from < uids.size(); from += uidsPerStatement) {
        const auto chunk = uids.subspan(from, std::min(uidsPerStatement, uids.size() - from));
        params.clear();
        // SQLite numbers each `?` from left to right, and the one in the columns stands before
        // those of the IN list. Columns without a `?` need an empty titleLength, or the number of
        // values no longer matches.
        if (titleLength) {
            params.emplace_back(static_cast<std::int64_t>(*titleLength));
        }
        for (const std::int64_t uid : chunk) {
            params.emplace_back(uid);
        }
        Statement rows = db.prepareWithValues(chunkStatement(columns, chunk.size()), params);
        while (rows.next()) {
            visit(rows);
        }
    }
}

std::vector<RecipeListRow> readRecipeListRows(const Database& db, std::span<const std::int64_t> uids,
                                              std::size_t titleLength)
{
    std::unordered_map<std::int64_t, RecipeListRow> found;
    found.reserve(uids.size());
    visitListedRecipes(db, uids, recipeListColumns, titleLength, [&found](const Statement& row) {
        RecipeListRow record = recipeListRowOf(row);
        found.emplace(record.uid, std::move(record));
    });
    std::vector<RecipeListRow> records;
    records.reserve(found.size());
    for (std::size_t i = 0; i < uids.size(); ++i) {
        // For uids 7, 8, 9 with no record for 8, the positions are 1 and 3. A uid listed twice
        // gives two records, so the found one is copied, not moved.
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
