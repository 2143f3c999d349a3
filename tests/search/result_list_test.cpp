/*
 * Drives the result list in the started app: the list of uids in the navigation state becomes
 * rows, a row opens the recipe page, and the heart in a row writes the favourite straight to the
 * database. Coming back keeps the same table as long as the list object is the same and nobody
 * else wrote to the database; otherwise the table is built anew. The scroll offset is remembered
 * on opening a row and used again only for a list of the same length with no visit to the search
 * in between. Weak pointers tell a kept table from a new one without keeping it alive.
 */
#include "search/list_scene_fixture.h"
#include "shell/support/unstored_change_alert_check.h"
#include "shell/database/recipe_rows.h"
#include "support/expect_sql_errors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace olv {
namespace {

using testing::centreOf;
using testing::Finger;

struct ResultList : ::testing::Test, testing::ListSceneFixture {
};

TEST_F(ResultList, TheTitleCountsTheListAndEveryFoundRecipeHasARowInListOrder)
{
    // 4 and 9 are real recipes; 5000 has no recipe row; 5001 a category that does not exist.
    EXPECT_TRUE(app().olvDataBase().execute("INSERT INTO olvapp_recipe (uid, title, category) VALUES (5001, 'Ohne Kategorie', 99)"));
    openResultList({9, 5000, 5001, 4});
    // The title counts the uids handed over and not the rows that can be drawn, hence 4 here
    // beside a row count of 2.
    EXPECT_EQ(app().chrome().currentTitle()->text(), "4 Rezepte");
    ASSERT_EQ(resultTable().rowCount(), 2u);

    // The rows come back in the order of the uids asked for, so rows[1] is recipe 4, the one the
    // checks after the tap expect.
    const auto rows = readRecipeListRows(db(), std::vector<std::int64_t>{9, 4}, R2_rezepteliste::titleCutPhone);
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_TRUE(f.host.findText(shownTitle(rows[0], 65)));
    ASSERT_TRUE(f.host.tapText(shownTitle(rows[1], 65)));
    // The row's uid stands fourth in the list, though it is the second row.
    EXPECT_EQ(state().lastViewedRecipeIndex, 4);
    EXPECT_EQ(state().recipeResultListID, 4);
    EXPECT_EQ(state().lastViewedRecipeID, 4);
    // This amount counts drawn rows, 2, unlike the index above, which is the place among all four
    // uids.
    EXPECT_EQ(state().recipeResultListAmount, 2);
    f.host.advance(500);
    EXPECT_EQ(f.onScreen(), "R3_rezept");
}

TEST_F(ResultList, AnEmptyListHasNoRowsAndStillAPluralTitle)
{
    openResultList({});
    EXPECT_EQ(app().chrome().currentTitle()->text(), "0 Rezepte");
    EXPECT_EQ(resultTable().rowCount(), 0u);
    openResultList({12});
    EXPECT_EQ(app().chrome().currentTitle()->text(), "1 Rezepte");
    EXPECT_EQ(resultTable().rowCount(), 1u);
}

TEST_F(ResultList, RowsAreDrawnOnlyNearTheVisiblePart)
{
    openResultList(allRecipesByTitle());
    ASSERT_GT(resultTable().rowCount(), 60u);
    EXPECT_NE(resultTable().rowView(0), nullptr);
    EXPECT_EQ(resultTable().rowView(60), nullptr);
    // An offset is the negative of the distance scrolled, so minus the top of row 60 brings that
    // row into view and leaves row 0 far outside.
    resultTable().setContentOffset(-resultTable().rowTop(60));
    f.host.advance(50);
    EXPECT_NE(resultTable().rowView(60), nullptr);
    EXPECT_EQ(resultTable().rowView(0), nullptr);
}

TEST_F(ResultList, TheHeartStoresOneThenZeroAndFlipsOnACancelledTouch)
{
    openResultList({4, 9});
    ASSERT_EQ(favoriteIn(9), "0");
    const Point heart = centreOf(*circleOf(1));

    f.host.tapAt(heart);
    EXPECT_EQ(favoriteIn(9), "1");
    EXPECT_EQ(heartOf(1), "images/icon_list_favorite3.png");
    EXPECT_EQ(circleOf(1)->alpha, 0.0f);
    f.host.tapAt(heart);
    EXPECT_EQ(favoriteIn(9), "0");
    EXPECT_EQ(heartOf(1), "images/icon_list_favorite2.png");

    Finger finger(f.host, nextFinger++);
    finger.down(heart);
    // The circle shows at 0.3 only while the finger is down; at rest its alpha is 0, as checked
    // after the first tap.
    EXPECT_FLOAT_EQ(circleOf(1)->alpha, 0.3f);
    // A cancelled touch counts like a lifted finger here: the stored 0 becomes 1.
    finger.cancel(heart);
    EXPECT_EQ(favoriteIn(9), "1");
    EXPECT_EQ(heartOf(1), "images/icon_list_favorite3.png");
    // Nothing opened and nothing else changed.
    f.host.advance(500);
    EXPECT_EQ(f.onScreen(), "R2_rezepteliste");
    EXPECT_EQ(favoriteIn(4), "0");
}

TEST_F(ResultList, AHeartThatCannotBeStoredShowsTheStoredStateAndSaysSo)
{
    openResultList({4, 9});
    const Point heart = centreOf(*circleOf(1));
    ASSERT_TRUE(db().execute("PRAGMA query_only = ON")); // the file turns read-only
    const testing::ExpectSqlErrors sqlErrors;
    f.host.tapAt(heart);
    f.host.advance(300);
    EXPECT_EQ(favoriteIn(9), "0");
    EXPECT_EQ(heartOf(1), "images/icon_list_favorite2.png");
    testing::expectOneUnstoredChangeAlertClosedByOk(f.host);
}

TEST_F(ResultList, ADragFromTheHeartNeitherWritesNorScrolls)
{
    openResultList(allRecipesByTitle());
    const float offset = resultTable().contentOffset();
    const Point heart = centreOf(*circleOf(2));
    // The list was opened with the same query, so the third uid belongs to the heart in row 2.
    const std::int64_t uid = allRecipesByTitle()[2];
    struct Move {
        const char* what;
        float dx;
        float dy;
    };
    // Ending 11 units away along one axis is already enough to give up the tap. The move of 150
    // units would scroll the list if it began elsewhere in a row, so it shows that the heart keeps
    // the touch.
    for (const Move& move : {Move{"up", 0.0f, -11.0f}, Move{"far up", 0.0f, -150.0f}, Move{"sideways", 11.0f, 0.0f}}) {
        Finger finger(f.host, nextFinger++);
        finger.down(heart);
        finger.moveBy(move.dx / 2.0f, move.dy / 2.0f);
        finger.moveBy(move.dx, move.dy);
        // The press is dropped during the move, before the finger is lifted.
        EXPECT_EQ(circleOf(2)->alpha, 0.0f) << move.what;
        finger.up({heart.x + move.dx, heart.y + move.dy});
        f.host.advance(1000);
        EXPECT_EQ(favoriteIn(uid), "0") << move.what;
        EXPECT_EQ(resultTable().contentOffset(), offset) << move.what;
        EXPECT_EQ(f.onScreen(), "R2_rezepteliste") << move.what;
    }
    // Within the distance the touch is still a tap.
    Finger finger(f.host, nextFinger++);
    finger.down(heart);
    // Ten units along both axes, a straight distance of about 14, still leave a tap that stores
    // the favourite.
    finger.moveBy(10.0f, -10.0f);
    finger.up({heart.x + 10.0f, heart.y - 10.0f});
    EXPECT_EQ(favoriteIn(uid), "1");
}

TEST_F(ResultList, AFavouriteSetOnTheRecipePageShowsAfterComingBack)
{
    openResultList({4, 9});
    const auto rows = readRecipeListRows(db(), std::vector<std::int64_t>{4}, 65);
    ASSERT_TRUE(f.host.tapText(shownTitle(rows[0], 65)));
    f.host.advance(500);
    ASSERT_EQ(f.onScreen(), "R3_rezept");
    // Written past the scenes while the recipe page is shown, so the heart drawn earlier is out of
    // date until the list is read again.
    EXPECT_TRUE(setRecipeFavorite(db(), 4, true));
    app().navigation().historyBack();
    f.host.advance(500);
    ASSERT_EQ(f.onScreen(), "R2_rezepteliste");
    EXPECT_EQ(heartOf(0), "images/icon_list_favorite3.png");
    EXPECT_EQ(heartOf(1), "images/icon_list_favorite2.png");
}

// Back from the recipe page with the same list and nothing written: the rows stand,
// and no statement reads them again.
TEST_F(ResultList, ComingBackToTheSameListKeepsItsRowsAndReadsNothing)
{
    openResultList(allRecipesByTitle());
    std::weak_ptr<TableView> table = resultList().table();
    const auto rows = readRecipeListRows(db(), std::vector<std::int64_t>{state().searchRecipeList.items()[1]}, 65);
    ASSERT_TRUE(f.host.tapText(shownTitle(rows[0], 65)));
    f.host.advance(500);
    ASSERT_EQ(f.onScreen(), "R3_rezept");
    std::vector<std::string> listReads;
    // Set only once the recipe page is open, so the reads of the first build do not count. Both
    // fragments have to occur in a statement, which singles out the read of the list's rows from
    // others run on the way back.
    app().olvDataBase().setStatementListener([&listReads](std::string_view sql) {
        if (sql.find("olvapp_recipecat") != std::string_view::npos && sql.find("r.uid IN") != std::string_view::npos) {
            listReads.emplace_back(sql);
        }
    });
    app().navigation().historyBack();
    f.host.advance(500);
    ASSERT_EQ(f.onScreen(), "R2_rezepteliste");
    EXPECT_EQ(listReads, std::vector<std::string>{});
    // If the table had been replaced and freed, lock() would give null and the comparison would
    // fail.
    EXPECT_EQ(resultList().table(), table.lock());
    EXPECT_TRUE(f.host.findText(shownTitle(rows[0], 65)));
}

// A heart flipped on the list is kept as stored; a change made elsewhere while the
// recipe page was shown has the list read anew.
TEST_F(ResultList, ComingBackAfterAWriteElsewhereReadsTheListAnew)
{
    openResultList({4, 9});
    const Point heart = centreOf(*circleOf(0));
    f.host.tapAt(heart);
    f.host.advance(300);
    ASSERT_EQ(favoriteIn(4), "1");
    std::weak_ptr<TableView> table = resultList().table();
    const auto rows = readRecipeListRows(db(), std::vector<std::int64_t>{9}, 65);
    ASSERT_TRUE(f.host.tapText(shownTitle(rows[0], 65)));
    f.host.advance(500);
    app().navigation().historyBack();
    f.host.advance(500);
    EXPECT_EQ(resultList().table(), table.lock()); // its own write changed nothing it shows
    EXPECT_EQ(heartOf(0), "images/icon_list_favorite3.png");

    ASSERT_TRUE(f.host.tapText(shownTitle(rows[0], 65)));
    f.host.advance(500);
    // Unlike the heart tapped above, this write does not come from the list, so the next return
    // has to build a new table.
    ASSERT_TRUE(setRecipeFavorite(db(), 9, true));
    app().navigation().historyBack();
    f.host.advance(500);
    EXPECT_NE(resultList().table(), table.lock());
    EXPECT_EQ(heartOf(1), "images/icon_list_favorite3.png");
}

struct ResultListMemo : ResultList {
    // Scrolls the list of every recipe down, opens its first whole row on screen and
    // returns the offset the list had.
    float scrollAndOpenARow()
    {
        openResultList(allRecipesByTitle());
        scrollBy(resultTable(), 700.0f);
        const float offset = resultTable().contentOffset();
        // Less than -500 means that more than 500 units were scrolled, far enough that a list
        // starting at the top cannot be taken for a restored one.
        EXPECT_LT(offset, -500.0f);
        const auto row = resultTable().rowAt({100.0f, 200.0f});
        EXPECT_TRUE(row);
        f.host.tapAt({100.0f, 200.0f});
        EXPECT_EQ(state().scrollMemoDist["R2"], std::floor(offset));
        f.host.advance(500);
        EXPECT_EQ(f.onScreen(), "R3_rezept");
        // Rounded like the memo, so that callers can compare it exactly: an offset of -712.4 is
        // stored and returned as -713.
        return std::floor(offset);
    }

    void comeBack()
    {
        app().navigation().historyBack();
        f.host.advance(500);
        ASSERT_EQ(f.onScreen(), "R2_rezepteliste");
    }
};

TEST_F(ResultListMemo, BackFromTheRecipeTheListIsWhereItWas)
{
    const float stored = scrollAndOpenARow();
    comeBack();
    EXPECT_EQ(resultTable().contentOffset(), stored);
}

TEST_F(ResultListMemo, AfterTheSearchWasShownTheListStartsAtTheTop)
{
    const std::vector<std::int64_t> everyRecipe = allRecipesByTitle();
    scrollAndOpenARow();
    // Showing the search unloads the result list and makes the stored offset void. The list opened
    // next has the old length, so a check of the length alone would wrongly restore it.
    go("R1_suche");
    EXPECT_FALSE(app().scenes().isSceneLoaded("R2_rezepteliste"));
    openResultList(everyRecipe); // the same length as when the row was opened
    EXPECT_EQ(resultTable().rowCount(), static_cast<std::size_t>(state().recipeResultListAmount));
    EXPECT_EQ(resultTable().contentOffset(), resultTable().topOffset());
}

TEST_F(ResultListMemo, AListOfAnotherLengthStartsAtTheTop)
{
    scrollAndOpenARow();
    std::vector<std::int64_t> fewer = allRecipesByTitle();
    fewer.pop_back();
    // Swapped while the recipe page is shown. One recipe fewer is enough for the return to ignore
    // the stored offset and start at the top.
    state().searchRecipeList = SharedList<std::int64_t>(fewer);
    comeBack();
    EXPECT_EQ(resultTable().rowCount(), fewer.size());
    EXPECT_EQ(resultTable().contentOffset(), resultTable().topOffset());
}

// A rebuild drops the rows of the last one with everything running on them.
TEST_F(ResultList, ARebuildLeavesNothingOnTheDroppedRows)
{
    openResultList(allRecipesByTitle());
    Finger finger(f.host, nextFinger++);
    const Point row{100.0f, 150.0f};
    finger.down(row);
    f.host.advance(80); // pressed: the highlight is fading in
    std::weak_ptr<DisplayObject> oldRow = resultTable().rowView(*resultTable().rowAt(row));
    std::weak_ptr<TableView> oldTable = resultList().table();
    // The uids are the same, but it is a new list object, and that identity decides whether the
    // rows are rebuilt.
    state().searchRecipeList = SharedList<std::int64_t>(allRecipesByTitle()); // another list: a new build
    app().scenes().reenterScene("R2_rezepteliste");
    f.host.advance(500);
    // Both pointers expire only if neither the running highlight nor the finger still down holds
    // on to the old row or table.
    EXPECT_TRUE(oldRow.expired());
    EXPECT_TRUE(oldTable.expired());
    // The finger went down on a row that no longer exists, so lifting it must not open a recipe.
    finger.up(row);
    f.host.advance(500);
    EXPECT_EQ(f.onScreen(), "R2_rezepteliste");
}

} // namespace
} // namespace olv
