/*
 * Drives a table of rows with simulated touches and checks how tableRowTouch lights, fades and
 * opens them. A press counts once the row delay of 50 ms has passed; it then raises the highlight
 * to the pressed alpha and the label to full alpha. A release runs the action and fades the
 * highlight out, whereas a scroll fades it out without the action. SetUp wires the touch, and two
 * tests wire it again with options of their own.
 */
#include "platform/display/shapes.h"
#include "platform/stage_fixture.h"
#include "shell/touch/table_row_touch.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace olv {
namespace {

// A list of 30 rows of 50 units, each with a base fill, a highlight layer and a label.
struct TableRows : testing::StageFixture {
    Owner owner;
    TableViewPtr table = std::make_shared<TableView>(
        loop, touches, TableViewOptions{.scroll = {.width = 320, .height = 400, .friction = 0.98f}, .rowDelayMs = 50});
    // Filled by the row renderer under the row's index, so that highlightOf and the tests reach
    // the same layers.
    std::map<std::size_t, RectPtr> highlights;
    std::map<std::size_t, RectPtr> labels;
    std::vector<std::size_t> actions;

    void SetUp() override
    {
        table->setRowRenderer([this](const TableRow& row) {
            auto base = row.view.insert(std::make_shared<Rect>(row.width, row.height));
            auto highlight = row.view.insert(std::make_shared<Rect>(row.width, row.height));
            highlight->isVisible = false;
            auto label = row.view.insert(std::make_shared<Rect>(100.0f, 20.0f));
            label->alpha = 0.8f;
            highlights[row.index] = highlight;
            labels[row.index] = label;
            (void)base;
        });
        for (int i = 0; i < 30; ++i) {
            table->insertRow(50.0f);
        }
        tableRowTouch(*table, loop, owner,
                      {.pressedAlpha = 0.5f,
                       .highlightOf = [this](std::size_t index, const Group&) { return highlights[index]; },
                       .action = [this](std::size_t index) { actions.push_back(index); }});
        stage.root().insert(table);
    }
};

TEST_F(TableRows, APressLightsTheRowAndItsReleaseActsAndFadesIt)
{
    down(100, 75); // row 1
    // Just past the row delay of 50 ms, so the press has taken hold but its fade has barely begun.
    wait(60);
    EXPECT_TRUE(highlights[1]->isVisible);
    EXPECT_FLOAT_EQ(labels[1]->alpha, 1.0f);
    wait(100);
    EXPECT_FLOAT_EQ(highlights[1]->alpha, 0.5f);
    up(100, 75);
    EXPECT_EQ(actions, std::vector<std::size_t>{1}); // at once, without waiting for the fade
    EXPECT_FLOAT_EQ(labels[1]->alpha, 0.8f);
    // After 100 ms the fade-out is still running and after 250 ms it is over, which leaves the
    // highlight hidden as well as at alpha 0.
    wait(100);
    EXPECT_TRUE(highlights[1]->isVisible);
    wait(150);
    EXPECT_FALSE(highlights[1]->isVisible);
    EXPECT_FLOAT_EQ(highlights[1]->alpha, 0.0f);
}

TEST_F(TableRows, AReleaseDuringTheFadeInStopsIt)
{
    down(100, 75);
    // The fade-in has run for only some 10 ms here, so the release has to end it; otherwise it
    // could bring the highlight back up during the wait below.
    wait(60);
    up(100, 75);
    wait(300);
    EXPECT_FALSE(highlights[1]->isVisible);
    EXPECT_FLOAT_EQ(highlights[1]->alpha, 0.0f);
}

TEST_F(TableRows, ARowPressedAndThenScrolledFadesOutAndDoesNotOpen)
{
    down(100, 125); // row 2
    wait(60);
    ASSERT_TRUE(highlights[2]->isVisible);
    // Ten steps of 8 units take the finger from y 125 to 45, far enough for the table to scroll
    // instead of taking a tap.
    for (int i = 1; i <= 10; ++i) {
        wait(16);
        move(100, 125.0f - 8.0f * static_cast<float>(i));
    }
    up(100, 45);
    EXPECT_TRUE(actions.empty());
    EXPECT_FLOAT_EQ(labels[2]->alpha, 0.8f);
    wait(200);
    EXPECT_FALSE(highlights[2]->isVisible);
}

// A scene's own times: the press fades in over 200 ms, a scroll fades out over 50 ms.
TEST_F(TableRows, TheSceneGivesItsOwnPressAndScrollFades)
{
    tableRowTouch(*table, loop, owner,
                  {.pressedAlpha = 1.0f,
                   .highlightOf = [this](std::size_t index, const Group&) { return highlights[index]; },
                   .action = [this](std::size_t index) { actions.push_back(index); },
                   .pressFadeMs = 200,
                   .scrollFadeMs = 50});
    down(100, 125); // row 2, pressed after 50 ms
    // The press comes at 50 ms, so 100 of the 200 ms have run: half of the pressed alpha of 1,
    // which is 0.5.
    wait(150);
    EXPECT_NEAR(highlights[2]->alpha, 0.5f, 0.01f);
    wait(100);
    EXPECT_FLOAT_EQ(highlights[2]->alpha, 1.0f);
    move(100, 110);
    move(100, 95);
    // 30 ms into the scroll fade of 50 ms the row is still lit; 40 ms more take it past the end.
    wait(30);
    EXPECT_TRUE(highlights[2]->isVisible);
    wait(40);
    EXPECT_FALSE(highlights[2]->isVisible);
    up(100, 95);
    EXPECT_TRUE(actions.empty());
}

TEST_F(TableRows, RowsWithoutAHighlightAreNotLit)
{
    // Takes off the listener wired in SetUp, so that the options below act alone and the action
    // runs once.
    table->setRowTouchListener(nullptr);
    tableRowTouch(*table, loop, owner,
                  {.highlightOf = [](std::size_t, const Group&) { return DisplayObjectPtr{}; },
                   .action = [this](std::size_t index) { actions.push_back(index); }});
    down(100, 75);
    wait(60);
    up(100, 75);
    EXPECT_FALSE(highlights[1]->isVisible);
    EXPECT_EQ(actions, std::vector<std::size_t>{1});
}

} // namespace
} // namespace olv
