/*
 * Sets up an app with resource and documents folders of its own for the update tests, and gives
 * them ways to place files and compare what the user has stored. SetUp provides the shipped
 * database and startApp goes through the start of the app, which tests may repeat after changing
 * files. putTypicalUserState writes a mixed state and userStateOf turns it into text, so equal
 * strings before and after an update mean that nothing of it was lost.
 */
#include "shell/update/update_fixture.h"

#include "shell/database/recipe_database_start.h"
#include "shell/database/recipe_rows.h"
#include "shell/update/database_swap.h"
#include "shell/update/update_files.h"
#include "support/database_fixture.h"

#include <fstream>
#include <variant>

namespace olv::testing {

namespace fs = std::filesystem;

void UpdateFixture::SetUp()
{
    fs::copy_file(shippedDatabaseFile(), resources.path() / recipeDatabaseName);
    startApp();
}

void UpdateFixture::startApp()
{
    // The order matters: the connection is closed before files are moved, and recovery settles
    // which file is live before prepareRecipeDatabase opens it.
    olvDataBase.close();
    recoverRecipeDatabase(files);
    auto start = prepareRecipeDatabase(files);
    auto* ready = std::get_if<ReadyRecipeDatabase>(&start);
    ASSERT_NE(ready, nullptr);
    olvDataBase = std::move(ready->olvDataBase);
    counts = {ready->amountAvailRecipe, ready->fresh};
}

fs::path UpdateFixture::live() const
{
    return documents.path() / recipeDatabaseName;
}

fs::path UpdateFixture::download() const
{
    return documents.path() / databaseUpdateFileName;
}

fs::path UpdateFixture::old() const
{
    return documents.path() / databaseOldFileName;
}

void UpdateFixture::placeDownload(const fs::path& source) const
{
    // Overwrites, so a test can place one download after another.
    fs::copy_file(source, download(), fs::copy_options::overwrite_existing);
}

fs::path UpdateFixture::variantOfShipped(const std::string& name, const std::string& sql) const
{
    const fs::path path = resources.path() / name;
    fs::copy_file(shippedDatabaseFile(), path, fs::copy_options::overwrite_existing);
    // The connection ends with this function, so the caller gets the path of a file that is no
    // longer open here.
    auto db = Database::open(path);
    EXPECT_TRUE(db.has_value());
    if (db) {
        runFixtureScript(*db, sql);
    }
    return path;
}

std::string userStateOf(const Database& db)
{
    // Each query yields one text column named line in a fixed order. The uids of ingredient lines
    // are left out of the text, so lines that were renumbered still compare equal. quote keeps
    // NULL apart from 0.
    const char* queries[] = {
        "SELECT 'favourite ' || uid AS line FROM olvapp_recipe WHERE favorite = 1 ORDER BY uid",
        "SELECT 'planner recipe ' || uid || ' for ' || quote(portionen) AS line FROM olvapp_recipe "
        "WHERE onplanner = 1 ORDER BY uid",
        "SELECT printf('line of %d: %d unit %d amount %s planner %s buy %d', recipe, ingredient, unit, "
        "quote(amount), quote(amount_planner), buy) AS line FROM olvapp_ingrediententry "
        "WHERE recipe > 0 AND onplanner = 1 ORDER BY 1",
        "SELECT printf('own: %d %s unit %d amount %s planner %s onplanner %d buy %d', ingredient, "
        "quote(title_add), unit, quote(amount), quote(amount_planner), onplanner, buy) AS line "
        "FROM olvapp_ingrediententry WHERE recipe = 0 ORDER BY uid",
    };
    std::string state;
    for (const char* sql : queries) {
        Statement rows = db.prepare(sql);
        while (rows.next()) {
            state += rows.textOr("line", "?") + "\n";
        }
        // A query that fails also ends the loop, and without this check it would look like an
        // empty state.
        EXPECT_TRUE(rows.ok()) << sql;
    }
    return state;
}

// Covers the kinds of state that userStateOf reads: favourites, a planned recipe with changed
// portions and one line not to buy, a planned recipe left as it is, and own entries, which have
// recipe 0.
void putTypicalUserState(const Database& live)
{
    for (int uid : {5, 20, 41}) {
        EXPECT_TRUE(setRecipeFavorite(live, uid, true));
    }
    EXPECT_TRUE(putRecipeOnPlanner(live, 14));
    EXPECT_TRUE(setRecipePortions(live, 14, 6, 4.0));
    EXPECT_TRUE(live.execute("UPDATE olvapp_ingrediententry SET buy = 0 WHERE recipe = 14 AND ingredient = 89"));
    EXPECT_TRUE(putRecipeOnPlanner(live, 17));
    // Each insert works out MAX(uid) + 1 anew, so the three entries get consecutive uids whatever
    // the file already holds.
    runFixtureScript(live, R"(
        INSERT INTO olvapp_ingrediententry (uid, recipe, ingredient, unit, amount, amount_planner, title_add,
                                            onplanner, buy)
        VALUES ((SELECT MAX(uid) + 1 FROM olvapp_ingrediententry), 0, 52, 60, 1, 1, 'Radieschen', 1, 1);
        INSERT INTO olvapp_ingrediententry (uid, recipe, ingredient, unit, amount, amount_planner, title_add,
                                            onplanner, buy)
        VALUES ((SELECT MAX(uid) + 1 FROM olvapp_ingrediententry), 0, 9999, 15, 1, 1, 'Kerzen für den Tisch', 1, 0);
        INSERT INTO olvapp_ingrediententry (uid, recipe, ingredient, unit, amount, amount_planner, title_add,
                                            onplanner, buy)
        VALUES ((SELECT MAX(uid) + 1 FROM olvapp_ingrediententry), 0, 65, 4, 0.5, 0.5, 'Milch', 1, 1);)");
}

void writeFile(const fs::path& path, const std::string& data)
{
    // The temporary stream is closed at the end of the statement, so the data is in the file when
    // the function returns. Earlier content is dropped.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << data;
}

} // namespace olv::testing
