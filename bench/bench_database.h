#pragma once

#include "bench_set_up.h"
#include "dbgen/synthetic_database.h"
#include "shell/database/database.h"
#include "shell/database/migrations.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace olv {

// A database file for one benchmark run: a copy of the shipped database or a
// synthetic one of 20,000 recipes, migrated as at start-up, then prepared by the
// benchmark; removed when the run ends.
struct BenchDatabase {
    std::filesystem::path path;
    bool ok = false;

    BenchDatabase(std::filesystem::path file, bool synthetic, const std::function<void(const Database&)>& prepare = {})
        : path(std::move(file))
    {
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::remove(path, ec);
        ok = synthetic ? generateSyntheticDatabase(path).ok
                       : fs::copy_file(fs::path(OLV_BENCH_RESOURCE_DIR) / "olvapp-database2.sqlite", path, ec);
        if (auto db = ok ? Database::open(path) : std::nullopt) {
            requireSetUp(runStartUpMigration(*db), "migrating the file");
            if (prepare) {
                prepare(*db);
            }
        }
    }
    ~BenchDatabase()
    {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
    BenchDatabase(const BenchDatabase&) = delete;
    BenchDatabase& operator=(const BenchDatabase&) = delete;
};

} // namespace olv
