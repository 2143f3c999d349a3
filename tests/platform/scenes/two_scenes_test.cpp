#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/scenes/scene_manager.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table_view.h"
#include "platform/fake_text_engine.h"
#include "platform/stage_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace olv {
namespace {

// What both scenes need of the platform.
struct Services {
    EventLoop& loop;
    TouchDispatcher& touches;
    SceneManager& scenes;
    std::shared_ptr<const TextEngine> text;
    int opened = -1; // the row the list opened last
};

// A list of 200 recipes; releasing a row opens the detail page.
class ListScene : public Scene {
public:
    ListScene(const std::string& name, Services& services) : Scene(name), services_(services) {}

    void onCreate() override
    {
        list = std::make_shared<TableView>(services_.loop, services_.touches,
                                           TableViewOptions{.scroll = {.width = 320, .height = 480, .friction = 0.98f},
                                                            .rowDelayMs = 50});
        list->setRowRenderer([this](const TableRow& row) {
            auto label = std::make_shared<Text>(services_.text, "Rezept " + std::to_string(row.index),
                                                TextStyle{"sans", 14});
            label->x = 10;
            label->y = 10;
            row.view.insert(label);
        });
        list->setRowTouchListener([this](const RowTouchEvent& e) {
            if (e.phase == RowTouchPhase::release) {
                services_.opened = static_cast<int>(e.index);
                services_.scenes.switchToScene("detail", SceneTransition::slideForward, 200);
            }
        });
        for (int i = 0; i < 200; ++i) {
            list->insertRow(i % 10 == 0 ? 30.0f : 60.0f);
        }
        view().insert(list);
    }

    TableViewPtr list;

private:
    Services& services_;
};

// A page with a back button that hands a drag over to the page.
class DetailScene : public Scene {
public:
    DetailScene(const std::string& name, Services& services) : Scene(name), services_(services) {}

    void onCreate() override
    {
        page = std::make_shared<ScrollView>(services_.loop, services_.touches, ScrollViewOptions{.width = 320, .height = 480});
        page->setContentHeight(1500);
        back = std::make_shared<Rect>(80.0f, 40.0f);
        back->x = 10;
        back->y = 300;
        back->touchListener = [this](const TouchEvent& e) {
            if (e.phase == TouchPhase::began) {
                services_.touches.setFocus(back, e.id);
                holding_ = true;
            } else if (holding_ && e.phase == TouchPhase::moved &&
                       (std::abs(e.x - e.xStart) > 10 || std::abs(e.y - e.yStart) > 10)) {
                holding_ = false;
                services_.touches.handOver(*back, e);
            } else if (holding_ && (e.phase == TouchPhase::ended || e.phase == TouchPhase::cancelled)) {
                holding_ = false;
                services_.scenes.switchToScene("list", SceneTransition::slideBack, 200);
            }
            return true;
        };
        page->content().insert(back);
        view().insert(page);
    }

    ScrollViewPtr page;
    RectPtr back;

private:
    Services& services_;
    bool holding_ = false;
};

struct TwoScenes : testing::StageFixture {
    GroupPtr layer = std::make_shared<Group>();
    SceneManager scenes{loop, *layer, 320.0f};
    Services services{loop, touches, scenes, std::make_shared<testing::FakeTextEngine>()};

    TwoScenes()
    {
        stage.root().insert(layer);
        scenes.registerScene("list", [this](const std::string& n) { return std::make_unique<ListScene>(n, services); });
        scenes.registerScene("detail",
                             [this](const std::string& n) { return std::make_unique<DetailScene>(n, services); });
    }

    ListScene& list() { return dynamic_cast<ListScene&>(*scenes.scene("list")); }
    DetailScene& detail() { return dynamic_cast<DetailScene&>(*scenes.scene("detail")); }

    // The row showing `label`, found on screen by its text.
    Point whereIs(const std::string& label)
    {
        for (std::size_t i = 0; i < list().list->rowCount(); ++i) {
            const GroupPtr row = list().list->rowView(i);
            if (!row) {
                continue;
            }
            for (const auto& child : row->children()) {
                if (const auto* t = dynamic_cast<const Text*>(child.get()); t && t->text() == label) {
                    const Bounds b = t->stageBounds();
                    return {b.xMin + 5, b.yMin + 5};
                }
            }
        }
        ADD_FAILURE() << label << " is not on screen";
        return {};
    }

    void tap(Point p)
    {
        down(p.x, p.y);
        wait(100);
        up(p.x, p.y);
    }
};

TEST_F(TwoScenes, AScrolledListOpensAPageThroughATransitionAndComesBackWhereItWas)
{
    scenes.switchToScene("list", SceneTransition::none, 0);
    ASSERT_EQ(scenes.activeSceneName(), "list");

    // Scroll the list with a flick; it glides on, no row opens.
    drag(160, 400, 160, 100, 6);
    wait(5000);
    const float offset = list().list->contentOffset();
    EXPECT_LT(offset, -300.0f);
    EXPECT_EQ(services.opened, -1);
    EXPECT_EQ(scenes.activeSceneName(), "list");

    // Open a row that the scroll brought on screen.
    const std::size_t firstShown = *list().list->rowAt({160, 10});
    const std::string label = "Rezept " + std::to_string(firstShown + 3);
    tap(whereIs(label));
    EXPECT_EQ(services.opened, static_cast<int>(firstShown + 3));
    EXPECT_TRUE(scenes.isTransitioning());
    wait(200);
    EXPECT_EQ(scenes.activeSceneName(), "detail");
    EXPECT_FALSE(list().view().isVisible);

    // A drag that starts on the back button scrolls the page instead of going back.
    drag(30, 320, 30, 120, 8, false);
    wait(300); // the finger rests before it lifts: no glide
    up(30, 120);
    wait(1000);
    EXPECT_EQ(scenes.activeSceneName(), "detail");
    EXPECT_LT(detail().page->contentOffset(), -150.0f);

    // A tap on the back button slides back to the list, still scrolled where it was.
    const Bounds b = detail().back->stageBounds();
    tap({b.xMin + 20, b.yMin + 20});
    wait(200);
    EXPECT_EQ(scenes.activeSceneName(), "list");
    EXPECT_FLOAT_EQ(list().list->contentOffset(), offset);
    EXPECT_FALSE(detail().view().isVisible);

    // The list takes touches again.
    tap(whereIs(label));
    EXPECT_EQ(scenes.activeSceneName(), "detail");
}

} // namespace
} // namespace olv
