/*
 * Covers a scrolling table: when a touched row counts as pressed or released, which rows are
 * drawn, and how rows are laid out and found. makeTable attaches a renderer and listeners that
 * write to rendered, rowTouches and scrolls, and the tests compare these traces after touches,
 * waits and offset changes. The renderer and listeners go on before the rows, so the first drawing
 * is recorded as well. Points turn into row indexes by adding the scrolled distance and walking
 * the row heights.
 */
#include "platform/display/shapes.h"
#include "platform/widgets/table_view.h"
#include "platform/stage_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace olv {
namespace {

struct TableViewTest : testing::StageFixture {
    std::vector<std::string> rowTouches;
    std::vector<ScrollEvent> scrolls;
    std::vector<std::size_t> rendered;

    TableViewPtr makeTable(double rowDelayMs, std::size_t rows, float rowHeight = 50.0f)
    {
        auto table = std::make_shared<TableView>(
            loop, touches, TableViewOptions{.scroll = {.width = 320, .height = 400}, .rowDelayMs = rowDelayMs});
        table->setRowRenderer([this](const TableRow& row) {
            rendered.push_back(row.index);
            auto label = std::make_shared<Rect>(row.width, row.height);
            // Gives each drawn row a child of its full size, as a real renderer would fill it.
            row.view.insert(label);
        });
        table->setRowTouchListener([this](const RowTouchEvent& e) {
            rowTouches.push_back((e.phase == RowTouchPhase::press ? "press " : "release ") + std::to_string(e.index));
            // Runs for each press and release in the tests that use makeTable, so the touched
            // row's view must exist at that moment.
            EXPECT_NE(e.row, nullptr);
        });
        table->setListener([this](const ScrollEvent& e) { scrolls.push_back(e); });
        for (std::size_t i = 0; i < rows; ++i) {
            table->insertRow(rowHeight);
        }
        stage.root().insert(table);
        return table;
    }

    using Trace = std::vector<std::string>;
};

TEST_F(TableViewTest, ARowIsPressedAfterTheRowDelayAndReleasedOnLift)
{
    auto table = makeTable(50, 100);
    down(100, 120); // row 2
    // One millisecond short of the delay, so the next wait hits its exact end.
    wait(49);
    EXPECT_TRUE(rowTouches.empty());
    wait(1);
    EXPECT_EQ(rowTouches, Trace{"press 2"});
    up(100, 121);
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(rowTouches, (Trace{"press 2", "release 2"}));
}

TEST_F(TableViewTest, WithoutDelayTheRowIsPressedAtOnce)
{
    auto table = makeTable(0, 100);
    down(100, 10);
    EXPECT_EQ(rowTouches, Trace{"press 0"});
    up(100, 10);
    EXPECT_EQ(rowTouches, (Trace{"press 0", "release 0"}));
}

TEST_F(TableViewTest, ATapShorterThanTheDelayPressesAndReleasesOnLift)
{
    auto table = makeTable(50, 100);
    down(100, 170);
    wait(20);
    // Lifted 20 ms into a delay of 50: the press still outstanding is made up for on the lift,
    // directly before the release.
    up(100, 170);
    EXPECT_EQ(rowTouches, (Trace{"press 3", "release 3"}));
    wait(100);
    EXPECT_EQ(rowTouches.size(), 2u); // the delay timer did not fire afterwards
}

TEST_F(TableViewTest, ScrollingAfterThePressCancelsTheReleaseAndNamesTheRowUnderTheFinger)
{
    auto table = makeTable(50, 100);
    down(100, 220); // row 4
    wait(60);
    EXPECT_EQ(rowTouches, Trace{"press 4"});
    move(100, 200);
    move(100, 150);
    up(100, 150);
    EXPECT_EQ(rowTouches, Trace{"press 4"});
    EXPECT_LT(table->contentOffset(), 0.0f);
    std::vector<std::size_t> named;
    for (const ScrollEvent& e : scrolls) {
        if (e.phase == ScrollPhase::moved && e.row) {
            named.push_back(*e.row);
        }
    }
    // Both moves name row 4: at y 200 the drag only begins and 200 / 50 = 4, then at y 150 the
    // content stands at -50 and (150 + 50) / 50 is 4 again.
    EXPECT_EQ(named, (std::vector<std::size_t>{4, 4})); // the row moves with the finger
}

TEST_F(TableViewTest, ScrollingBeforeTheDelayPressesNothing)
{
    auto table = makeTable(50, 100);
    down(100, 220);
    wait(16);
    // 40 units start a drag while the press is still pending, which drops it. The wait after this
    // runs past the 50 ms to show that it does not come later.
    move(100, 180);
    wait(100);
    up(100, 180);
    EXPECT_TRUE(rowTouches.empty());
}

TEST_F(TableViewTest, ALockedListDoesNotScrollAndADragStillCancelsTheRow)
{
    auto table = makeTable(0, 100);
    table->setLocked(true);
    // Without a delay row 4 is pressed as the finger goes down. The drag takes back its release
    // although the locked content stays put.
    drag(100, 220, 100, 120, 5);
    EXPECT_FLOAT_EQ(table->contentOffset(), 0.0f);
    EXPECT_EQ(rowTouches, Trace{"press 4"});
    // A new tap gets both press and release, so the cancelled touch leaves nothing behind.
    down(100, 30);
    up(100, 30);
    EXPECT_EQ(rowTouches, (Trace{"press 4", "press 0", "release 0"}));
}

TEST_F(TableViewTest, TwoThousandRowsDrawOnlyNearTheVisiblePart)
{
    auto table = makeTable(0, 2000, 40.0f);
    EXPECT_EQ(table->rowCount(), 2000u);
    EXPECT_FLOAT_EQ(table->contentHeight(), 80000.0f);
    // Ten rows of 40 fill the 400 units of the view; the bound of 40 leaves room for rows drawn
    // beyond its edges.
    EXPECT_LT(rendered.size(), 40u);
    EXPECT_NE(table->rowView(0), nullptr);
    EXPECT_EQ(table->rowView(1999), nullptr);

    table->setContentOffset(table->bottomOffset());
    EXPECT_NE(table->rowView(1999), nullptr);
    EXPECT_EQ(table->rowView(0), nullptr);
    // Rows left behind by the jump are taken out of the content, otherwise the count would grow
    // with scrolling.
    EXPECT_LT(table->content().numChildren(), 40u);
    // At the end the offset is 400 - 80000 = -79600, so y 390 is content y 79990, inside the last
    // row from 79960 to 80000.
    down(100, 390);
    up(100, 390);
    EXPECT_EQ(rowTouches, (Trace{"press 1999", "release 1999"}));
}

TEST_F(TableViewTest, RowsAppendedAtOnceFollowTheRowsBefore)
{
    auto table = makeTable(0, 1, 10.0f);
    table->insertRows(3, 30.0f);
    EXPECT_EQ(table->rowCount(), 4u);
    // One row of 10 and two of 30 lie above row 3: 10 + 30 + 30 = 70.
    EXPECT_FLOAT_EQ(table->rowTop(3), 70.0f);
    EXPECT_FLOAT_EQ(table->contentHeight(), 100.0f);
    EXPECT_EQ(rendered, (std::vector<std::size_t>{0, 1, 2, 3}));
    table->insertRows(0, 30.0f);
    EXPECT_EQ(table->rowCount(), 4u);
}

TEST_F(TableViewTest, RowsWithTheirOwnHeightsAreFoundByPoint)
{
    // No renderer is set here: row positions and lookups work from the heights alone.
    auto table = std::make_shared<TableView>(loop, touches, TableViewOptions{.scroll = {.width = 320, .height = 400}});
    // The rows start at 0, 30, 110 and 120, and the last one ends at 180.
    const float heights[] = {30, 80, 10, 60};
    for (float h : heights) {
        table->insertRow(h);
    }
    stage.root().insert(table);
    EXPECT_FLOAT_EQ(table->rowTop(3), 120.0f);
    EXPECT_EQ(table->rowAt({5, 29}), 0u);
    EXPECT_EQ(table->rowAt({5, 31}), 1u);
    EXPECT_EQ(table->rowAt({5, 115}), 2u);
    EXPECT_EQ(table->rowAt({5, 179}), 3u);
    EXPECT_EQ(table->rowAt({5, 181}), std::nullopt); // below the last row
    EXPECT_EQ(table->rowAt({5, 500}), std::nullopt); // outside the view
    // An index beyond the last row gives 0 and a null view, not an error.
    EXPECT_FLOAT_EQ(table->rowTop(99), 0.0f);
    EXPECT_EQ(table->rowView(99), nullptr);
}

TEST_F(TableViewTest, DeletingAllRowsAndInsertingAgainRendersAfresh)
{
    auto table = makeTable(0, 50);
    table->setContentOffset(-500.0f);
    table->deleteAllRows();
    EXPECT_EQ(table->rowCount(), 0u);
    // Deleting the rows also takes the offset back to the top.
    EXPECT_FLOAT_EQ(table->contentOffset(), 0.0f);
    EXPECT_EQ(table->content().numChildren(), 0u);
    down(100, 20);
    up(100, 20);
    EXPECT_TRUE(rowTouches.empty()); // no rows, no row touches
    // Forgets the first fill, so the check sees that indexes start again at 0.
    rendered.clear();
    for (int i = 0; i < 3; ++i) {
        table->insertRow(50.0f);
    }
    EXPECT_EQ(rendered, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_FLOAT_EQ(table->contentHeight(), 150.0f);
}

TEST_F(TableViewTest, AControlInARowThatHandsOverPressesNoRow)
{
    auto table = makeTable(0, 100);
    auto marker = std::make_shared<Rect>(40.0f, 40.0f);
    marker->touchListener = [&](const TouchEvent& e) {
        if (e.phase == TouchPhase::began) {
            touches.setFocus(marker, e.id);
        } else if (e.phase == TouchPhase::moved && e.y < e.yStart - 10) {
            touches.handOver(*marker, e);
        }
        return true;
    };
    // Row 1 covers y 50 to 100 and the marker lies at its top left, so a finger at (20, 70) meets
    // the marker before the row.
    table->rowView(1)->insert(marker);
    down(20, 70);
    // 30 units up are more than the marker's 10, so it hands over at y 40. The content follows
    // from there: 0 - 40 = -40.
    move(20, 40);
    move(20, 0);
    up(20, 0);
    EXPECT_TRUE(rowTouches.empty());
    EXPECT_FLOAT_EQ(table->contentOffset(), -40.0f);
}

} // namespace
} // namespace olv
