#include "shell/database/recipe_list_records.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace olv {

namespace {

// From this length on, the uids with a record are found in one pass over all recipes.
constexpr std::size_t longList = 2000;

// The uids of `uids` that have a record, and perhaps others: for a long list every
// recipe with its category (found by the category index without reading a recipe
// row), else only the list's, a few hundred uids a statement.
std::unordered_set<std::int64_t> uidsWithRecord(const Database& db, std::span<const std::int64_t> uids)
{
    std::unordered_set<std::int64_t> found;
    const auto keep = [&found](const Statement& row) { found.insert(row.integerOr("uid", 0)); };
    if (uids.size() < longList) {
        visitListedRecipes(db, uids, "r.uid AS uid", std::nullopt, keep);
        return found;
    }
    Statement rows = db.prepare("SELECT r.uid AS uid " + std::string(recipeListJoin));
    while (rows.next()) {
        keep(rows);
    }
    return found;
}

} // namespace

RecipeListRecords::RecipeListRecords(const Database& db, std::span<const std::int64_t> uids, std::size_t titleLength)
    : titleLength_(titleLength)
{
    const std::unordered_set<std::int64_t> listed = uidsWithRecord(db, uids);
    records_.reserve(uids.size());
    for (std::size_t i = 0; i < uids.size(); ++i) {
        if (listed.contains(uids[i])) {
            records_.push_back(RecipeListRow{.uid = uids[i], .position = i + 1});
        }
    }
    chunkRead_.assign((records_.size() + rowsPerChunk - 1) / rowsPerChunk, false);
}

RecipeListRow& RecipeListRecords::at(const Database& db, std::size_t index)
{
    const std::size_t chunk = index / rowsPerChunk;
    if (!chunkRead_[chunk]) {
        readChunk(db, chunk);
    }
    return records_[index];
}

std::size_t RecipeListRecords::readCount() const
{
    std::size_t rows = 0;
    for (std::size_t chunk = 0; chunk < chunkRead_.size(); ++chunk) {
        if (chunkRead_[chunk]) {
            rows += std::min(rowsPerChunk, records_.size() - chunk * rowsPerChunk);
        }
    }
    return rows;
}

void RecipeListRecords::readChunk(const Database& db, std::size_t chunk)
{
    chunkRead_[chunk] = true;
    const std::size_t from = chunk * rowsPerChunk;
    const std::size_t to = std::min(from + rowsPerChunk, records_.size());
    std::vector<std::int64_t> uids;
    for (std::size_t i = from; i < to; ++i) {
        uids.push_back(records_[i].uid);
    }
    std::unordered_map<std::int64_t, RecipeListRow> found;
    visitListedRecipes(db, uids, recipeListColumns, titleLength_, [&found](const Statement& row) {
        RecipeListRow record = recipeListRowOf(row);
        found.emplace(record.uid, std::move(record));
    });
    for (std::size_t i = from; i < to; ++i) {
        const auto it = found.find(records_[i].uid);
        if (it != found.end()) {
            const std::size_t position = records_[i].position;
            records_[i] = it->second;
            records_[i].position = position;
        }
    }
}

} // namespace olv
