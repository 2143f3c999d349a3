// Every statement the planner's and the shopping list's actions run finds its
// ingredient lines through an index: the query plan of none of them walks the whole
// of olvapp_ingrediententry. (The update reads the planned lines from the table itself
// on purpose, so that a damaged index cannot hide any.)
#include "planner/amount_unit_choice.h"
#include "planner/planner_edits.h"
#include "planner/planner_fixture.h"
#include "planner/planner_queries.h"
#include "planner/shopping_edits.h"
#include "planner/shopping_queries.h"
#include "shell/chrome/nav_overlay_counts.h"
#include "shell/database/migrations.h"
#include "shell/database/recipe_rows.h"
#include "shell/navigation/navigation_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace olv {
namespace {

constexpr std::string_view entryTable = "olvapp_ingrediententry";

// Gives each test the planner rows plus the indexes of the start-up migration. statementsOf
// records the SQL an action really runs, and fullScansIn then asks the database for the plan of
// each recorded statement.
struct PlannerQueryPlanTest : testing::PlannerDatabaseFixture {
    void SetUp() override
    {
        // The override hides the base SetUp, so it has to be called for the rows to be inserted
        // before the migration runs.
        PlannerDatabaseFixture::SetUp();
        ASSERT_TRUE(runStartUpMigration(db));
    }

    // The statements `action` runs that name the ingredient lines.
    std::vector<std::string> statementsOf(const std::function<bool()>& action)
    {
        std::vector<std::string> statements;
        // The listener gets only a view of the SQL, so the text is copied into the list.
        db.setStatementListener([&statements](std::string_view sql) {
            if (sql.find(entryTable) != std::string_view::npos) {
                statements.emplace_back(sql);
            }
        });
        EXPECT_TRUE(action());
        // The recording listener refers to the local list, so it must be replaced before this
        // function returns; the empty one does nothing with later statements.
        db.setStatementListener([](std::string_view) {});
        return statements;
    }

    // The indexes that hold only some rows: walking one of them is no full scan.
    std::set<std::string> partialIndexes() const
    {
        std::set<std::string> names;
        // SQLite keeps the CREATE INDEX text here, and a partial index is one with a WHERE clause.
        // Indexes SQLite makes by itself have no text and do not match.
        Statement s = db.prepare("SELECT name FROM sqlite_master WHERE type = 'index' AND sql LIKE '% WHERE %'");
        while (s.next()) {
            names.insert(s.textOr("name", ""));
        }
        return names;
    }

    // The plan's steps that walk every ingredient line, by the table's name or alias.
    std::vector<std::string> fullScansIn(const std::string& sql) const
    {
        // A plan step names a table by its alias if the statement gives it one, so the aliases are
        // collected beside the table name.
        std::set<std::string> names{std::string(entryTable)};
        // In "olvapp_ingrediententry AS e" the group captures e, with or without the AS.
        const std::regex alias(std::string(entryTable) + R"(\s+(?:AS\s+)?([a-z]\w*))", std::regex::icase);
        const std::set<std::string> keywords{"where", "set", "inner", "join", "on", "order", "values", "group", "union"};
        for (auto it = std::sregex_iterator(sql.begin(), sql.end(), alias); it != std::sregex_iterator(); ++it) {
            if (!keywords.contains((*it)[1].str())) {
                names.insert((*it)[1].str());
            }
        }
        const std::set<std::string> partial = partialIndexes();
        std::vector<std::string> scans;
        // Every parameter NULL: the plan does not depend on the values.
        const std::vector<SqlValue> nulls(static_cast<std::size_t>(std::ranges::count(sql, '?')));
        // EXPLAIN QUERY PLAN returns the steps without running the statement, so an update or
        // delete is not carried out a second time.
        Statement plan = db.prepareWithValues("EXPLAIN QUERY PLAN " + sql, nulls);
        EXPECT_TRUE(plan.ok()) << sql;
        while (plan.next()) {
            const std::string detail = plan.textOr("detail", "");
            // "SCAN e USING COVERING INDEX i" yields e and i, plain "SCAN e" yields e and an empty
            // second group. Steps that start with SEARCH look rows up by key and do not match.
            const std::regex scan(R"(SCAN (\w+)(?: USING (?:COVERING )?INDEX (\w+))?)");
            std::smatch m;
            // An empty index name is not among the partial ones, so a bare table scan counts. So
            // does a walk along an index that is not partial, because that still visits each
            // ingredient line.
            if (std::regex_search(detail, m, scan) && names.contains(m[1].str()) && !partial.contains(m[2].str())) {
                scans.push_back(detail);
            }
        }
        return scans;
    }
};

TEST_F(PlannerQueryPlanTest, noPlannerOrShoppingStatementScansEveryIngredientLine)
{
    const NavigationState state(320.0f);
    // The actions share one database and run in this order, so each one sees what the earlier ones
    // changed; clearing the planner comes last. Those that only read return true, as there is no
    // success flag to pass on.
    const std::vector<std::pair<const char*, std::function<bool()>>> actions = {
        {"planner contents", [&] { readPlannerContents(db); return true; }},
        {"shopping categories", [&] { readShoppingCategories(db, 1); return true; }},
        {"shopping items", [&] { readShoppingRows(db); return true; }},
        {"overlay counts", [&] { readNavOverlayCounts(state, &db); return true; }},
        {"shopping rows", [&] { readShoppingListRows(db, 3); return true; }},
        {"strike an entry", [&] { return setPlannerEntryBuy(db, {.recipe = 1, .ingredient = 117, .unit = 1}, 0); }},
        {"tick off items", [&] { return tickOffShoppingEntries(db, {ShoppingItemKey{.ingredient = 81, .unit = 60}}); }},
        {"tick off a category", [&] { return tickOffShoppingCategory(db, 3); }},
        {"store an own entry", [&] { return storeOwnEntry(db, 9999, "Kerzen", {.amount = 2, .unit = 60}); }},
        {"put a recipe on", [&] { return putRecipeOnPlanner(db, 4); }},
        {"count struck entries", [&] { countStruckEntries(db, 1); return true; }},
        {"scale a recipe", [&] { return scaleRecipeEntries(db, 1, 2.0); }},
        {"take a recipe off", [&] { return takeRecipeOffPlanner(db, 4); }},
        {"remove the own entries", [&] { return removePlannerGroup(db, 0); }},
        {"clear the struck entries", [&] { return clearStruckPlannerEntries(db); }},
        {"clear the planner", [&] { return clearPlanner(db); }},
    };
    for (const auto& [name, action] : actions) {
        const std::vector<std::string> statements = statementsOf(action);
        // An action that ran no statement on the ingredient lines would pass the loop below
        // without having been checked.
        EXPECT_FALSE(statements.empty()) << name;
        for (const std::string& sql : statements) {
            // Comparing with an empty list, instead of asking for emptiness, makes a failure print
            // the scanning steps.
            EXPECT_EQ(fullScansIn(sql), std::vector<std::string>{}) << name << ": " << sql;
        }
    }
}

TEST_F(PlannerQueryPlanTest, theStartUpMigrationKeepsItsIndexesWhenRunAgain)
{
    // SetUp has already run the migration once, so this counts its result and the call below is
    // the second run.
    const std::size_t before = partialIndexes().size();
    ASSERT_TRUE(runStartUpMigration(db));
    EXPECT_EQ(partialIndexes().size(), before);
    // The equality above would also hold with no partial index at all, so the number itself is
    // checked too.
    EXPECT_EQ(before, 3u);
}

} // namespace
} // namespace olv
