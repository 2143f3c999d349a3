/*
 * Checks the text of a single planner line: how the amount is rounded and written, which unit word
 * appears and whether the name is singular or plural. The table feeds an entry, an amount and the
 * entry's kind to plannerLineText and compares the whole string.
 */
#include "entry_units.h"
#include "planner/planner_line_text.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

using namespace testing;

// The unit supplies both its words and the flags for showing word and number, so a case picks
// these by naming the unit; titleAdd matters only for free texts.
PlannerListEntry entry(EntryUnit unit, std::int64_t ingredid, const char* si, const char* pl, const char* titleAdd = "")
{
    return PlannerListEntry{.unitid = unit.uid,
                        .unit_si = unit.si,
                        .unit_pl = unit.pl,
                        .useunit = unit.useunit,
                        .useamount = unit.useamount,
                        .ingredid = ingredid,
                        .title_si = si,
                        .title_pl = pl,
                        .title_add = titleAdd};
}

struct LineCase {
    const char* what;
    PlannerListEntry entry;
    // The amount to show, passed beside the entry because the entry built here carries none.
    double x;
    PlannerEntryKind kind;
    const char* expected;
};

TEST(PlannerLineText, NumberUnitAndName)
{
    const auto recipe = PlannerEntryKind::recipe;
    const auto own = PlannerEntryKind::own;
    // Amounts above 1 go to quarters and those below to tenths: 1.3 becomes 1,25 and 0.46 becomes
    // 0,5. The words follow the rounded amount, so 1.1 reads as 1. At 1 with a unit word, a recipe
    // line takes the singular name and an own line the plural. From ingredient 9999 on, the added
    // text replaces the name, so "X" does not appear.
    const LineCase cases[] = {
        {"whole amount takes the unit's plural", entry(slice, 99, "Brot", "Brot"), 75, recipe, "75 Scheiben Brot"},
        {"quarters", entry(none, 81, "Ei", "Eier"), 1.3, recipe, "1,25 Eier"},
        {"tenths below 1, singular", entry(none, 81, "Ei", "Eier"), 0.46, recipe, "0,5 Ei"},
        {"no thousands point", entry(gram, 117, "Mehl", "Mehl"), 1000, own, "1000 g Mehl"},
        {"no number: the unit's own word", entry(some, 24, "Zwiebel", "Zwiebeln"), 3, recipe, "etwas Zwiebeln"},
        {"neither number nor unit", entry(unstated, 24, "Zwiebel", "Zwiebeln"), 3, recipe, "Zwiebeln"},
        {"unit 2 shows no word", entry(piece, 12, "Zitrone", "Zitronen"), 6, recipe, "6 Zitronen"},
        {"unit 2 at 1, recipe", entry(piece, 12, "Zitrone", "Zitronen"), 1, recipe, "1 Zitrone"},
        {"rounded 1 with a unit, recipe: singular", entry(can, 27, "Tomate", "Tomaten"), 1.1, recipe, "1 Dose Tomate"},
        {"rounded 1 with a unit, own: plural", entry(can, 27, "Tomate", "Tomaten"), 1.1, own, "1 Dose Tomaten"},
        {"own without a unit word at 1: singular", entry(none, 81, "Ei", "Eier"), 1, own, "1 Ei"},
        {"own above 1", entry(none, 81, "Ei", "Eier"), 6, own, "6 Eier"},
        {"free text", entry(none, 9999, "Weitere Zutat", "Weitere Zutat", "Kerzen"), 2, own, "2 Kerzen"},
        {"free text with a unit", entry(can, 9999, "Weitere Zutat", "Weitere Zutat", "Kichererbsen"), 1, own,
         "1 Dose Kichererbsen"},
        {"free text above 9999", entry(none, 10000, "X", "X", "Servietten"), 3, own, "3 Servietten"},
    };
    for (const LineCase& c : cases) {
        EXPECT_EQ(plannerLineText(c.entry, c.x, c.kind), c.expected) << c.what;
    }
}

} // namespace
} // namespace olv
