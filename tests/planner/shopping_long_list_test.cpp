/*
 * Checks a shopping list much longer than the screen, whose entry views are built only when they
 * come near the visible part. entryView gives null for an entry that has no view yet, while
 * entries() holds all of them from the start. The tests scroll, tick off entries and wait for the
 * compaction, then check that counts and stored values cover unbuilt entries too and that the
 * built rows still abut.
 */
#include "built_rows_abut.h"
#include "shopping_scene_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace olv {
namespace {

using testing::ShoppingSceneFixture;

constexpr int ownEntryCount = 80;

// The fixture's list and 80 free-text own entries under "Sonstiges", "Zutat 10" to
// "Zutat 89" (uids 91010 to 91089): far more than two screens.
struct LongShoppingFixture : ShoppingSceneFixture {
    // Uses EXPECT because a fatal ASSERT cannot be used in a constructor. The numbers have two
    // digits throughout, so they sort as text in the same order as by value.
    LongShoppingFixture()
    {
        planFixtureRecipes();
        for (int n = 10; n < 10 + ownEntryCount; ++n) {
            EXPECT_TRUE(db().execute("INSERT INTO olvapp_ingrediententry (uid, recipe, ingredient, unit, amount, "
                                     "amount_planner, title_add, onplanner, buy) VALUES (?, 0, 9999, 60, 1, 1, ?, 1, 1)",
                                     {91000 + n, "Zutat " + std::to_string(n)}));
        }
    }

    void scrollToEnd(P4_einkauf& shopping)
    {
        shopping.scrollView().setContentOffset(shopping.scrollView().bottomOffset());
    }

    std::int64_t ownEntriesToBuy()
    {
        return db().count("SELECT COUNT(uid) FROM olvapp_ingrediententry WHERE uid >= 91000 AND buy = 1");
    }

    static void expectBuiltEntriesAbut(const P4_einkauf& shopping)
    {
        testing::expectBuiltRowsAbut(
            shopping.entries().size(), [&shopping](std::size_t i) -> const GroupPtr& { return shopping.entryView(i); },
            [&shopping](std::size_t i) { return shopping.entries()[i].isHeader(); });
    }
};

TEST(ShoppingLongList, BuildsTheEntriesFarBelowTheViewOnlyWhenTheyComeNear)
{
    LongShoppingFixture f;
    P4_einkauf& shopping = f.enterShopping();
    const std::size_t last = f.entryTitled("1 Zutat 89");
    EXPECT_NE(shopping.entryView(0), nullptr);
    EXPECT_EQ(shopping.entryView(last), nullptr);
    EXPECT_EQ(shopping.countLine1()->text(), "85 Zutaten auf der Einkaufsliste ") << "every entry counts, built or not";

    // No time is advanced before the next check: the views have to exist as soon as the offset is
    // set.
    f.scrollToEnd(shopping);
    ASSERT_NE(shopping.entryView(last), nullptr);
    EXPECT_TRUE(f.shows("1 Zutat 89"));
    LongShoppingFixture::expectBuiltEntriesAbut(shopping);
}

TEST(ShoppingLongList, AnEntryBuiltLateTicksOffAndIsStored)
{
    LongShoppingFixture f;
    P4_einkauf& shopping = f.enterShopping();
    f.scrollToEnd(shopping);
    f.host.advance(100);
    f.tapEntry("1 Zutat 88");
    EXPECT_EQ(f.entryBuy(91088), 0);
    EXPECT_EQ(f.entryBuy(91089), 1);
    // The count drops from 85 at the tap, before the compaction.
    EXPECT_EQ(shopping.countLine1()->text(), "84 Zutaten auf der Einkaufsliste ");
    f.host.advance(P4_einkauf::compactionDelayMs + 400);
    // The entry keeps its index and its view after the compaction; the view is only hidden.
    EXPECT_FALSE(shopping.entryView(f.entryTitled("1 Zutat 88"))->isVisible);
    LongShoppingFixture::expectBuiltEntriesAbut(shopping);
}

// The X ticks off the items not yet built as well; they are never built.
TEST(ShoppingLongList, TheCategoryXTicksOffItsItemsBuiltOrNot)
{
    LongShoppingFixture f;
    P4_einkauf& shopping = f.enterShopping();
    const std::size_t last = f.entryTitled("1 Zutat 89");
    ASSERT_EQ(shopping.entryView(last), nullptr);
    f.tapCloseOf("Sonstiges");
    // Already stored at the tap, including the entries that have no view.
    EXPECT_EQ(f.ownEntriesToBuy(), 0);
    f.host.advance(P4_einkauf::compactionDelayMs + 400);
    f.scrollToEnd(shopping);
    f.host.advance(400);
    EXPECT_EQ(shopping.entryView(last), nullptr);
    EXPECT_FALSE(f.shows("1 Zutat 89"));
    // 82 of the 85 are gone: the 80 added here and two more of the fixture's items in that
    // category.
    EXPECT_EQ(shopping.countLine1()->text(), "3 Zutaten auf der Einkaufsliste ");
}

// Ticking off the entries above brings entries that were never built into view:
// they are built and slide in with the rest, and end where the list closes up.
TEST(ShoppingLongList, EntriesThatACompactionBringsIntoViewSlideInBuilt)
{
    LongShoppingFixture f;
    P4_einkauf& shopping = f.enterShopping();
    std::size_t firstUnbuilt = 0;
    // Views are built from the top down, so the first null marks the end of the built part. The
    // added entries make sure that there is one.
    while (shopping.entryView(firstUnbuilt)) {
        ++firstUnbuilt;
    }
    ASSERT_LT(firstUnbuilt, shopping.entries().size());
    f.tapEntry("300 g Mehl");
    // 50 ms after the compaction starts the slide is still running, so the y read here lies below
    // the final place; y grows downwards.
    f.host.advance(P4_einkauf::compactionDelayMs + 50);
    ASSERT_NE(shopping.entryView(firstUnbuilt), nullptr);
    const float sliding = shopping.entryView(firstUnbuilt)->y;
    f.host.advance(400);
    EXPECT_GT(sliding, shopping.entryView(firstUnbuilt)->y) << "it slides up with the others";
    for (const char* item : {"2 EL Butter", "2 Zwiebeln"}) {
        f.tapEntry(item);
        // Waits for each compaction to finish, so that the next tap meets a list at rest.
        f.host.advance(P4_einkauf::compactionDelayMs + 400);
    }
    EXPECT_TRUE(f.shows("SONSTIGES"));
    LongShoppingFixture::expectBuiltEntriesAbut(shopping);
}

} // namespace
} // namespace olv
