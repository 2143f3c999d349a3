/*
 * Checks the two count lines of the planner against lists written as short letter strings. rowsOf
 * turns such a string into planner rows, and the table pairs each string with the expected texts.
 */
#include "planner/planner_count_lines.h"

#include <gtest/gtest.h>

#include <string_view>

namespace olv {
namespace {

// A list written as letters: R a recipe header, O the own header, e a recipe
// entry, o an own entry; a following '-' makes the row removed, '*' struck.
std::vector<PlannerRow> rowsOf(std::string_view spec)
{
    std::vector<PlannerRow> rows;
    std::int64_t recipe = 0;
    for (const char c : spec) {
        // The marks change the row pushed last, so a string must start with a letter.
        if (c == '-') {
            rows.back().clear = RowClear::removed;
            continue;
        }
        if (c == '*') {
            rows.back().buy = 0;
            rows.back().clear = RowClear::marked;
            continue;
        }
        PlannerRow row;
        row.type = c == 'R' || c == 'O' ? PlannerRowType::rec : PlannerRowType::ing;
        if (c == 'R') {
            ++recipe;
        }
        // Recipe ids count up with each R, while own rows get 0: "ReOoo" gives 1, 1, 0, 0, 0.
        row.recipeID = c == 'O' || c == 'o' ? 0 : recipe;
        rows.push_back(row);
    }
    return rows;
}

TEST(PlannerCountLines, EveryCase)
{
    // Struck rows still count and removed ones do not. In "Re*e-R-e-" the struck entry stays, the
    // second entry and the whole second recipe drop out, which leaves one recipe and one
    // ingredient.
    const struct {
        const char* rows;
        PlannerCountLines expected;
    } cases[] = {
        {"", {"Keine Rezepte", "auf der Planerliste"}},
        {"R-e-Oo-", {"Keine Rezepte", "auf der Planerliste"}},
        {"Oo", {"1 weitere Zutat", "auf der Planerliste"}},
        {"Ooo*", {"2 weitere Zutaten", "auf der Planerliste"}},
        {"R", {"1 Rezept", "0 Zutaten"}},
        {"Re", {"1 Rezept", "1 Zutat"}},
        {"ReeRe*", {"2 Rezepte", "3 Zutaten"}},
        {"ReeeOoo", {"1 Rezept", "5 Zutaten insgesamt"}},
        {"ROo", {"1 Rezept", "1 Zutat"}},
        {"ReOoo", {"1 Rezept", "3 Zutaten insgesamt"}},
        {"Re*e-R-e-", {"1 Rezept", "1 Zutat"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plannerCountLines(rowsOf(c.rows)), c.expected) << c.rows;
    }
}

} // namespace
} // namespace olv
