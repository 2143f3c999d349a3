#pragma once

#include "shell/database/recipe_list_rows.h"

#include <cstddef>
#include <span>
#include <vector>

namespace olv {

// The records of a recipe list, read as they are needed. Which uids of the list have
// a record (a recipe with its category), and so a row, is found at once; the records
// themselves are read a chunk of rows at a time, the first time one of its rows is
// asked for, so a long list costs only what is shown of it.
class RecipeListRecords {
public:
    static constexpr std::size_t rowsPerChunk = 40;

    RecipeListRecords() = default;
    // The rows of `uids` in the list's order, each title to be cut to `titleLength`.
    RecipeListRecords(const Database& db, std::span<const std::int64_t> uids, std::size_t titleLength);

    std::size_t size() const { return records_.size(); }

    // The record of the row at `index` (below size()), its chunk read from `db` first
    // when it has not been. A record the read did not find keeps its uid and position
    // and empty texts.
    RecipeListRow& at(const Database& db, std::size_t index);

    // How many rows have their record read.
    std::size_t readCount() const;

private:
    void readChunk(const Database& db, std::size_t chunk);

    std::vector<RecipeListRow> records_; // uid and position from the start, the rest once read
    std::vector<bool> chunkRead_;
    std::size_t titleLength_ = 0;
};

} // namespace olv
