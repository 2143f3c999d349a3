#pragma once

#include "dbbuild/database_sources.h"
#include "platform/testing/failing_files.h"
#include "platform/testing/temp_dir.h"
#include "shell/database/database.h"
#include "shell/update/merge_downloaded_database.h"
#include "support/database_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace olv::testing {

// A documents folder whose live recipe database was made ready from the shipped
// file, as at a start of the app, with the values start-up puts into the state.
struct UpdateFixture : ::testing::Test {
    TempDir resources;
    TempDir documents;
    FailingFiles files{std::make_unique<DiskFiles>(resources.path(), documents.path())};
    Database olvDataBase;
    LiveRecipeCounts counts;
    // The recipes of the built files: the newer one adds five and removes one.
    const std::int64_t shippedRecipes = recipeCountOf(shippedDatabaseFile());
    const std::int64_t newerRecipes = recipeCountOf(newerDatabaseFile());

    void SetUp() override;

    // Start-up's part of the database: the recovery of an interrupted update, then
    // the copy, opening and migration. Replaces olvDataBase and counts.
    void startApp();

    std::filesystem::path live() const;
    std::filesystem::path download() const;
    std::filesystem::path old() const;

    // Puts a copy of `source` where a database download lands.
    void placeDownload(const std::filesystem::path& source) const;
    // A database file made from the shipped one by `sql`, in the documents folder's
    // parent temp folder under `name`.
    std::filesystem::path variantOfShipped(const std::string& name, const std::string& sql) const;
};

// The user's state in a database, as text that does not depend on line uids:
// favourites, planner recipes with portions, planner lines and own entries.
std::string userStateOf(const Database& db);

// Favourites 5, 20 and 41; recipe 14 on the planner for 6 portions with its ham
// struck, recipe 17 (two lines of butter) on the planner; three own entries, one of
// them free text. Every recipe of it is in the shipped and the newer file.
void putTypicalUserState(const Database& live);

// A file in the documents folder, with `data` as its content.
void writeFile(const std::filesystem::path& path, const std::string& data);

} // namespace olv::testing
