#include "platform/testing/temp_dir.h"
#include "shell/database/database.h"
#include "shell/database/migrations.h"
#include "shell/database/recipe_rows.h"
#include "support/database_fixture.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

namespace olv {
namespace {

namespace fs = std::filesystem;

// Recipes written for a number of persons, so that their amounts scale.
std::vector<std::int64_t> scalableRecipes(const Database& db)
{
    std::vector<std::int64_t> uids;
    Statement rows = db.prepare("SELECT uid FROM olvapp_recipe WHERE persons > 0 ORDER BY uid LIMIT 20");
    while (rows.next()) {
        uids.push_back(rows.integerOr("uid", 0));
    }
    return uids;
}

// One user action on a random recipe, as the screens run them: the planner toggle
// (the entries scaled to the stored portions), a portions change, a favourite toggle.
bool oneRandomAction(const Database& db, std::int64_t uid, std::mt19937& random)
{
    Statement recipe = db.prepare("SELECT onplanner, favorite, persons, COALESCE(portionen, persons) AS portions "
                                  "FROM olvapp_recipe WHERE uid = ?",
                                  {uid});
    if (!recipe.next()) {
        return false;
    }
    const double persons = recipe.realOr("persons", 1);
    switch (random() % 3) {
    case 0:
        if (recipe.integerOr("onplanner", 0) == 1) {
            return takeRecipeOffPlanner(db, uid);
        }
        return putRecipeOnPlanner(db, uid, recipe.realOr("portions", persons) / persons);
    case 1: return setRecipePortions(db, uid, 1 + static_cast<std::int64_t>(random() % 12), persons);
    default: return setRecipeFavorite(db, uid, recipe.integerOr("favorite", 0) != 1);
    }
}

// The child's work until it is killed: actions, one after the other, for ever.
[[noreturn]] void loopActions(const fs::path& path, unsigned seed)
{
    auto db = Database::open(path);
    if (!db) {
        _exit(2);
    }
    const std::vector<std::int64_t> uids = scalableRecipes(*db);
    std::mt19937 random(seed);
    for (;;) {
        if (uids.empty() || !oneRandomAction(*db, uids[random() % uids.size()], random)) {
            _exit(3);
        }
    }
}

// Lines that break one of the three rules a documents file keeps whatever moment
// a write stops at: every planner recipe has its lines on the planner, every
// planner line belongs to a planner recipe (or is an own entry), and every
// planner line stands at amount × portions / persons.
std::int64_t brokenPlannerLines(const Database& db)
{
    return db.count("SELECT COUNT(*) FROM olvapp_ingrediententry e JOIN olvapp_recipe r ON e.recipe = r.uid "
                    "WHERE r.onplanner = 1 AND e.onplanner <> 1") +
           db.count("SELECT COUNT(*) FROM olvapp_ingrediententry e LEFT JOIN olvapp_recipe r ON e.recipe = r.uid "
                    "WHERE e.onplanner = 1 AND e.recipe <> 0 AND (r.uid IS NULL OR r.onplanner <> 1)") +
           db.count("SELECT COUNT(*) FROM olvapp_ingrediententry e JOIN olvapp_recipe r ON e.recipe = r.uid "
                    "WHERE r.onplanner = 1 AND r.persons > 0 AND "
                    "abs(e.amount_planner - e.amount * COALESCE(r.portionen, r.persons) / r.persons) > 1e-9");
}

// Killed at a random moment while it loops planner, portions and favourite
// actions, the app leaves a file that keeps every rule, in each of 50 runs.
TEST(KilledWrites, EveryFileKeepsThePlannerRules)
{
    TempDir dir;
    const fs::path start = dir.path() / "start.sqlite";
    fs::copy_file(testing::shippedDatabaseFile(), start);
    {
        Database db = *Database::open(start);
        ASSERT_TRUE(runStartUpMigration(db));
    }
    std::mt19937 random(20261227);
    constexpr int runs = 50;
    int consistent = 0;
    for (int run = 0; run < runs; ++run) {
        const fs::path path = dir.path() / ("run" + std::to_string(run) + ".sqlite");
        fs::copy_file(start, path);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            loopActions(path, static_cast<unsigned>(run));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 30000));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "run " << run << ": the loop stopped by itself";

        Database db = *Database::open(path); // a hot journal is rolled back on the first read
        const std::int64_t broken = brokenPlannerLines(db);
        EXPECT_EQ(broken, 0) << "run " << run;
        consistent += broken == 0 ? 1 : 0;
    }
    EXPECT_EQ(consistent, runs);
    std::printf("killed writes: %d of %d files consistent\n", consistent, runs);
}

} // namespace
} // namespace olv
