/*
 * Checks what a tick does below the scene, first on entries in memory and then in the database. In
 * memory, an item or a category is marked ticked, a compaction turns ticked entries into compacted
 * ones and reports how far the others move, and the count lines are worked out from what is still
 * present. In the database, the buy flag is cleared for the entries matching a line's keys, or for
 * a whole category. The in-memory tests need no database and build their lists from a short shape
 * notation.
 */
#include "planner/shopping_count_lines.h"
#include "planner/shopping_edits.h"
#include "planner/shopping_entries.h"
#include "planner/shopping_entry_edits.h"
#include "shopping_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace olv {
namespace {

using testing::ShoppingDatabaseFixture;

// Comes to 46, and an item below to 37. The expected shifts are sums of these two.
constexpr float header = 30 + 15 + 1; // with the gap above it and its line
constexpr float line = 36 + 1;

// Headers ('#' and a category uid) and items (any other letter) of a small list.
std::vector<ShoppingEntry> entriesOf(const std::vector<std::pair<char, std::int64_t>>& shape)
{
    // index counts from 1, as in the real list, while the tests address entries by position from
    // 0.
    std::vector<ShoppingEntry> entries;
    for (const auto& [kind, category] : shape) {
        const bool isHeader = kind == '#';
        entries.push_back({.index = static_cast<int>(entries.size()) + 1,
                           .type = isHeader ? ShoppingEntryType::cat : ShoppingEntryType::ing,
                           .categoryID = category,
                           .itemHeight = isHeader ? header : line});
    }
    return entries;
}

// Positions used by the tests: 0 and 2 are the headers, 1 is the sole item of category 4, and 3
// and 4 are the items of category 13.
std::vector<ShoppingEntry> twoCategories()
{
    return entriesOf({{'#', 4}, {'i', 4}, {'#', 13}, {'i', 13}, {'i', 13}});
}

TEST(ShoppingCountLines, LinesByItemsAndCategories)
{
    // Marks even positions as ticked and odd ones as compacted, so both states are covered. It
    // works on its own copy of the entries.
    const auto ticked = [](std::vector<ShoppingEntry> entries, std::vector<std::size_t> which) {
        for (const std::size_t i : which) {
            entries[i].clear = i % 2 == 0 ? ShoppingClear::ticked : ShoppingClear::compacted;
        }
        return entries;
    };
    // The second line needs more than one item as well as more than one category. The third value
    // is true when no entry is present, so a lone header keeps it false although the text says
    // done. The last one follows the number of headers, even with a single item.
    const struct {
        const char* what;
        std::vector<ShoppingEntry> entries;
        int sortId;
        ShoppingCountLines expected;
    } cases[] = {
        {"nothing", {}, 3, {"Einkauf erledigt", "", true, false}},
        {"a header without items", entriesOf({{'#', 1}}), 3, {"Einkauf erledigt", "", false, false}},
        {"one item in two categories", entriesOf({{'#', 1}, {'#', 4}, {'i', 4}}), 3,
         {"1 Zutat auf der Einkaufsliste", "", false, true}},
        {"three items in one category", entriesOf({{'#', 4}, {'i', 4}, {'i', 4}, {'i', 4}}), 1,
         {"3 Zutaten auf der Einkaufsliste", "", false, false}},
        {"items in two categories", twoCategories(), 2,
         {"3 Zutaten auf der Einkaufsliste ", "in 2 Kategorien, sortiert für Discounter", false, true}},
        {"an unknown sort id", twoCategories(), 7,
         {"3 Zutaten auf der Einkaufsliste ", "in 2 Kategorien, alphabetisch sortiert", false, true}},
        {"ticked and compacted entries do not count", ticked(twoCategories(), {0, 1}), 1,
         {"2 Zutaten auf der Einkaufsliste", "", false, false}},
        {"all ticked", ticked(twoCategories(), {0, 1, 2, 3, 4}), 1, {"Einkauf erledigt", "", true, false}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shoppingCountLines(c.entries, c.sortId), c.expected) << c.what;
    }
}

TEST(ShoppingEntryEdits, AnItemTicksItsHeaderWithTheLastItemOfItsCategory)
{
    std::vector<ShoppingEntry> entries = twoCategories();
    // Position 4 is still present in the same category, so the header stays for now.
    TickOff first = tickOffItem(entries, 3);
    EXPECT_EQ(first.items, (std::vector<std::size_t>{3}));
    EXPECT_FALSE(first.header);
    EXPECT_EQ(entries[3].buy, 0);
    EXPECT_EQ(entries[3].clear, ShoppingClear::ticked);
    EXPECT_TRUE(tickOffItem(entries, 3).empty()) << "a ticked item takes no more taps";

    TickOff last = tickOffItem(entries, 4);
    EXPECT_EQ(last.header, 2u);
    EXPECT_EQ(entries[2].clear, ShoppingClear::ticked);
    EXPECT_TRUE(entries[0].isPresent());
    EXPECT_TRUE(tickOffItem(entries, 0).empty()) << "a header is no item";
    // A position past the end is answered with an empty result and changes nothing.
    EXPECT_TRUE(tickOffItem(entries, 99).empty());
}

TEST(ShoppingEntryEdits, TheXTicksTheHeaderAndItsPresentItems)
{
    std::vector<ShoppingEntry> entries = twoCategories();
    tickOffItem(entries, 3);
    // Position 3 is already ticked, so the X reports just 4 and the header, and the caller fades
    // no row twice.
    TickOff x = tickOffCategory(entries, 2);
    EXPECT_EQ(x.header, 2u);
    EXPECT_EQ(x.items, (std::vector<std::size_t>{4})) << "the ticked item is not ticked again";
    EXPECT_EQ(entries[4].buy, 0);
    EXPECT_TRUE(tickOffCategory(entries, 2).empty());
    EXPECT_TRUE(tickOffCategory(entries, 1).empty()) << "an item is no header";
    EXPECT_TRUE(entries[1].isPresent());
}

TEST(ShoppingEntryEdits, ACompactionClosesEachGapAboveAnEntryOnce)
{
    std::vector<ShoppingEntry> entries = twoCategories();
    tickOffItem(entries, 1); // its header with it
    tickOffItem(entries, 3);
    // An entry moves by the heights of the ticked ones above it: position 2 by 46 + 37 = 83,
    // position 4 by another 37, which makes 120. The overall shift is the same 120, the height of
    // everything removed.
    Compaction first = compactShoppingEntries(entries);
    EXPECT_EQ(first.removed, (std::vector<std::size_t>{0, 1, 3}));
    ASSERT_EQ(first.moved.size(), 2u);
    EXPECT_EQ(first.moved[0].row, 2u);
    EXPECT_FLOAT_EQ(first.moved[0].shift, header + line);
    EXPECT_EQ(first.moved[1].row, 4u);
    EXPECT_FLOAT_EQ(first.moved[1].shift, header + 2 * line);
    EXPECT_FLOAT_EQ(first.shift, header + 2 * line);
    EXPECT_EQ(entries[1].clear, ShoppingClear::compacted);
    EXPECT_TRUE(tickOffItem(entries, 1).empty()) << "compacted stays out";

    // The removed entries are now compacted, so a second run must not subtract their heights
    // again.
    Compaction nothing = compactShoppingEntries(entries);
    EXPECT_TRUE(nothing.removed.empty());
    EXPECT_TRUE(nothing.moved.empty());
    EXPECT_FLOAT_EQ(nothing.shift, 0);
}

TEST(ShoppingEntries, TheFirstCategoryGoingBringsTheNextHeaderToItsPlace)
{
    for (const bool tablet : {false, true}) {
        const ShoppingListSizes sizes = shoppingListSizes(tablet, 0.5f);
        // Without rows, the categories still give their headers, and nothing but header sizes
        // enters the sum.
        const std::vector<ShoppingEntry> entries =
            buildShoppingEntries({{1, "Obst & Gemüse"}, {4, "Kühlregal"}}, {}, sizes);
        ASSERT_EQ(entries.size(), 2u);
        // Laid out: the first header at 0 without the gap, the second a gap below its line.
        const float secondY = sizes.headerHeight + sizes.divider + sizes.headerGap;
        // On the phone 30 + 1 + 15 equals the height of 46. On the tablet 44 + 1 + 25 is 70
        // against a height of 73, so the next header ends 3 above the first one's place.
        EXPECT_FLOAT_EQ(secondY - entries[0].itemHeight, -sizes.headerExtra) << tablet;
        EXPECT_FLOAT_EQ(entries[0].itemHeight, tablet ? 25 + 44 + 3 + 1 : 15 + 30 + 1);
    }
}

TEST_F(ShoppingDatabaseFixture, AnItemsTickOffSetsEveryEntryOfItsKeys)
{
    // A key is ingredient, title_add and unit. It names no recipe, so the first one clears entries
    // 10 and 20 alike, and the second is needed for the own entry.
    EXPECT_TRUE(tickOffShoppingEntries(db, {{117, "", 1}, {117, "Mehl", 1}}));
    EXPECT_EQ(buyOf(10), 0);
    EXPECT_EQ(buyOf(20), 0) << "another recipe's entry";
    EXPECT_EQ(buyOf(100), 0) << "the own entry merged into the line";
    EXPECT_EQ(buyOf(13), 1) << "another unit";

    EXPECT_TRUE(tickOffShoppingEntries(db, {{9999, "Brot", 11}}));
    EXPECT_EQ(buyOf(101), 0);
    EXPECT_EQ(buyOf(102), 1) << "free texts differing in case are two items";

    // One key clears both entries with this text, 103 and 104.
    EXPECT_TRUE(tickOffShoppingEntries(db, {{9999, "Omas 'Kekse'", 14}}));
    EXPECT_EQ(buyOf(103), 0) << "a quote in the text is bound";
    EXPECT_EQ(buyOf(104), 0);
}

TEST_F(ShoppingDatabaseFixture, TheXTicksOffEntriesTheListOmits)
{
    EXPECT_TRUE(tickOffShoppingCategory(db, 1));
    EXPECT_EQ(buyOf(22), 0) << "its unit has no row, so the list never showed it";
    // Entry 10 belongs to another category and keeps its flag.
    EXPECT_EQ(buyOf(10), 1);
    EXPECT_TRUE(tickOffShoppingCategory(db, 22));
    // The category's X ignores the text, so "Brot" and "brot", two items on the list, are cleared
    // together.
    for (const std::int64_t uid : {101, 102, 103, 104}) {
        EXPECT_EQ(buyOf(uid), 0) << uid;
    }
}

} // namespace
} // namespace olv
