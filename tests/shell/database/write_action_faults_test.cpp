#include "planner/amount_unit_choice.h"
#include "planner/planner_edits.h"
#include "planner/shopping_edits.h"
#include "platform/testing/temp_dir.h"
#include "shell/database/migrations.h"
#include "shell/database/recipe_rows.h"
#include "shell/database/transaction.h"
#include "shell/update/update_fixture.h"
#include "support/database_fixture.h"
#include "support/expect_sql_errors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <functional>
#include <set>
#include <string>

namespace olv {
namespace {

namespace fs = std::filesystem;
using testing::userStateOf;

// Makes the connection's k-th row write (insert, update or delete of a recipe or
// an ingredient entry) fail as a failing statement would, through temporary
// triggers that count the writes down. A countdown below 0 fails nothing.
void installWriteFaults(const Database& db)
{
    testing::runFixtureScript(db, "CREATE TEMP TABLE fault_countdown (n INTEGER); "
                                  "INSERT INTO fault_countdown VALUES (-1);");
    for (const char* table : {"olvapp_recipe", "olvapp_ingrediententry"}) {
        for (const char* event : {"INSERT", "UPDATE", "DELETE"}) {
            testing::runFixtureScript(
                db, std::string("CREATE TEMP TRIGGER fault_") + table + "_" + event + " BEFORE " + event +
                        " ON main." + table +
                        " BEGIN UPDATE fault_countdown SET n = n - 1; "
                        "SELECT RAISE(ABORT, 'injected fault') FROM fault_countdown WHERE n = 0; END;");
        }
    }
}

void failWriteNumber(const Database& db, std::int64_t k)
{
    ASSERT_TRUE(db.execute("UPDATE fault_countdown SET n = ?", {k}));
}

// How many rows the action writes, counted in a transaction that is then dropped.
std::int64_t rowWritesOf(const Database& db, const std::function<bool(const Database&)>& action)
{
    constexpr std::int64_t plenty = 1'000'000;
    Transaction dropped(db);
    failWriteNumber(db, plenty);
    EXPECT_TRUE(action(db));
    return plenty - db.count("SELECT n FROM fault_countdown");
}

// The writes to fail: each of the first and the last 20 and 20 spread between,
// so that every statement of an action is hit, also of one that rewrites every
// line of the planner, without running such an action thousands of times.
std::set<std::int64_t> faultPoints(std::int64_t writes)
{
    constexpr std::int64_t edge = 20;
    std::set<std::int64_t> points;
    for (std::int64_t k = 1; k <= std::min(writes, edge); ++k) {
        points.insert(k);
        points.insert(writes + 1 - k);
    }
    for (std::int64_t i = 0; i <= edge; ++i) {
        points.insert(1 + i * (writes - 1) / edge);
    }
    return points;
}

struct WriteAction {
    const char* name;
    std::function<bool(const Database&)> run;
};

// The key of the first planner line that `where` picks.
PlannerEntryKey keyOfLine(const Database& db, const std::string& where)
{
    Statement line = db.prepare("SELECT recipe, ingredient, unit, title_add FROM olvapp_ingrediententry WHERE " + where +
                                " ORDER BY uid LIMIT 1");
    EXPECT_TRUE(line.next()) << where;
    return {.recipe = line.integerOr("recipe", -1), .ingredient = line.integerOr("ingredient", -1),
            .unit = line.integerOr("unit", -1), .title_add = line.textOr("title_add", "")};
}

ShoppingItemKey shoppingKeyOfLine(const Database& db, const std::string& where)
{
    const PlannerEntryKey key = keyOfLine(db, where);
    return {key.ingredient, key.title_add, key.unit};
}

const WriteAction writeActions[] = {
    {"favouriteOn", [](const Database& db) { return setRecipeFavorite(db, 3, true); }},
    {"favouriteOff", [](const Database& db) { return setRecipeFavorite(db, 5, false); }},
    {"plannerOnScaled", [](const Database& db) { return putRecipeOnPlanner(db, 3, 1.5); }},
    {"plannerOff", [](const Database& db) { return takeRecipeOffPlanner(db, 14); }},
    {"portions", [](const Database& db) { return setRecipePortions(db, 14, 8, 4.0); }},
    {"ownEntryNew", [](const Database& db) { return storeOwnEntry(db, 9999, "Servietten", {2, 60}); }},
    {"ownEntryAdded", [](const Database& db) { return storeOwnEntry(db, 65, "Milch", {0.5, 4}); }},
    {"strike", [](const Database& db) { return setPlannerEntryBuy(db, keyOfLine(db, "recipe = 17"), 0); }},
    {"unstrike",
     [](const Database& db) { return setPlannerEntryBuy(db, keyOfLine(db, "recipe = 14 AND ingredient = 89"), 1); }},
    {"recipeGroupRemoved", [](const Database& db) { return removePlannerGroup(db, 14); }},
    {"ownGroupRemoved", [](const Database& db) { return removePlannerGroup(db, 0); }},
    {"alle", [](const Database& db) { return clearPlanner(db); }},
    {"nurMarkierte", [](const Database& db) { return clearStruckPlannerEntries(db); }},
    {"tickOff",
     [](const Database& db) {
         return tickOffShoppingEntries(db, {shoppingKeyOfLine(db, "recipe = 17"), shoppingKeyOfLine(db, "recipe = 0")});
     }},
    {"categoryTickOff", [](const Database& db) { return tickOffShoppingCategory(db, 1); }},
};

class WriteActionFaults : public ::testing::TestWithParam<WriteAction> {
protected:
    TempDir dir;
    Database db;

    void SetUp() override
    {
        const fs::path path = dir.path() / "live.sqlite";
        fs::copy_file(testing::shippedDatabaseFile(), path);
        db = *Database::open(path);
        ASSERT_TRUE(runStartUpMigration(db));
        testing::putTypicalUserState(db);
        installWriteFaults(db);
    }
};

// A fault at a row write of the action leaves the file as before it; without a
// fault the action stores its whole change.
TEST_P(WriteActionFaults, AFaultAtAnyWriteLeavesTheStateBefore)
{
    const WriteAction& action = GetParam();
    const std::string before = userStateOf(db);
    const std::int64_t writes = rowWritesOf(db, action.run);
    ASSERT_GT(writes, 0) << "the action writes nothing";
    ASSERT_EQ(userStateOf(db), before);
    {
        const testing::ExpectSqlErrors sqlErrors;
        const std::set<std::int64_t> points = faultPoints(writes);
        for (const std::int64_t k : points) {
            failWriteNumber(db, k);
            EXPECT_FALSE(action.run(db)) << "fault at write " << k;
            EXPECT_EQ(userStateOf(db), before) << "fault at write " << k;
            EXPECT_FALSE(db.inTransaction());
        }
        EXPECT_GE(sqlErrors.seen(), static_cast<int>(points.size()));
    }
    failWriteNumber(db, -1);
    EXPECT_TRUE(action.run(db));
    EXPECT_NE(userStateOf(db), before);
}

INSTANTIATE_TEST_SUITE_P(EveryAction, WriteActionFaults, ::testing::ValuesIn(writeActions),
                         [](const ::testing::TestParamInfo<WriteAction>& info) { return std::string(info.param.name); });

} // namespace
} // namespace olv
