/*
 * Builds, fills and reads databases for the tests. A test typically makes a catalog database, adds
 * rows by script and compares text dumps taken before and after the code it checks. Failures are
 * reported to GoogleTest from within these helpers.
 */
#include "support/database_fixture.h"

#include "dbbuild/database_sources.h"

#include <gtest/gtest.h>

#include <vector>

namespace olv::testing {

std::filesystem::path shippedDatabaseFile()
{
    return std::filesystem::path(OLV_TEST_RESOURCE_DIR) / "olvapp-database2.sqlite";
}

std::int64_t recipeCountOf(const std::filesystem::path& path)
{
    auto db = Database::open(path);
    EXPECT_TRUE(db.has_value()) << path;
    // EXPECT_TRUE does not stop the function, so a failed open still needs a value to return.
    return db ? db->count("SELECT COUNT(uid) FROM olvapp_recipe") : 0;
}

Database makeCatalogDatabase(const std::filesystem::path& path)
{
    auto db = Database::open(path, OpenMode::createFile);
    EXPECT_TRUE(db.has_value()) << path;
    if (!db) {
        return {};
    }
    const auto outcome = applySteps(*db, catalogSteps(databaseSourceRoot()));
    EXPECT_TRUE(outcome.ok) << outcome.error;
    return std::move(*db);
}

void runFixtureScript(const Database& db, const std::string& sql)
{
    const auto outcome = db.runScript(sql);
    // ASSERT_TRUE leaves only this function; the calling test runs on after a failed script.
    ASSERT_TRUE(outcome.ok) << outcome.error << "\n" << sql;
}

// Tables go by name, columns by position and rows by rowid, so equal content gives equal text.
std::string dumpContent(const Database& db)
{
    std::vector<std::string> tables;
    Statement names = db.prepare("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    while (names.next()) {
        tables.push_back(names.textOr("name", ""));
    }
    std::string dump;
    for (const auto& table : tables) {
        dump += "# " + table + "\n";
        Statement schema = db.prepare("SELECT sql FROM sqlite_master WHERE name = ?", {table});
        if (schema.next()) {
            dump += schema.textOr("sql", "") + "\n";
        }
        // quote() keeps the storage class visible: 1 and '1' differ.
        Statement columns = db.prepare("SELECT name FROM pragma_table_info(?) ORDER BY cid", {table});
        // Columns uid and name become quote("uid") || '|' || quote("name"), so a row of 1 and Ei
        // reads 1|'Ei'. quote() turns NULL into the text NULL; a bare NULL would make the whole
        // line NULL.
        std::string select;
        while (columns.next()) {
            select += (select.empty() ? "" : " || '|' || ") + std::string("quote(\"") +
                      columns.textOr("name", "") + "\")";
        }
        Statement rows = db.prepare("SELECT " + select + " AS line FROM \"" + table + "\" ORDER BY rowid");
        while (rows.next()) {
            dump += rows.textOr("line", "") + "\n";
        }
    }
    return dump;
}

} // namespace olv::testing
