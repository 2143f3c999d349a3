#include "shell/database/recipe_list_records.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace olv {

RecipeListRecords::RecipeListRecords(const Database& db, std::span<const int> uids, std::size_t titleLength)
    : titleLength_(titleLength)
{
    std::unordered_set<std::int64_t> listed;
    listed.reserve(uids.size());
    visitListedRecipes(db, uids, "r.uid AS uid", std::nullopt,
                       [&listed](const Statement& row) { listed.insert(row.integerOr("uid", 0)); });
    records_.reserve(listed.size());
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
    std::vector<int> uids;
    for (std::size_t i = from; i < to; ++i) {
        uids.push_back(static_cast<int>(records_[i].uid));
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
