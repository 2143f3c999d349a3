#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/scenes/scene_manager.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table_view.h"
#include "platform/testing/headless_host.h"
#include "platform/testing/temp_dir.h"
#include "support/headless_fixture.h"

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
                                                TextStyle{"KelvoSansOffice", 14});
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

// The two scenes on a headless host: the real text engine, renderer and touches.
struct TwoScenes : ::testing::Test {
    HeadlessHost host{test::headlessConfig()};
    Platform& platform = host.platform();
    GroupPtr layer = platform.stage().root().insert(std::make_shared<Group>());
    SceneManager scenes{platform.loop(), *layer, platform.contentArea().width};
    Services services{platform.loop(), platform.touches(), scenes, platform.textEngine()};

    TwoScenes()
    {
        scenes.registerScene("list", [this](const std::string& n) { return std::make_unique<ListScene>(n, services); });
        scenes.registerScene("detail",
                             [this](const std::string& n) { return std::make_unique<DetailScene>(n, services); });
    }

    ListScene& list() { return dynamic_cast<ListScene&>(*scenes.scene("list")); }
    DetailScene& detail() { return dynamic_cast<DetailScene&>(*scenes.scene("detail")); }
};

TEST_F(TwoScenes, AScrolledListOpensAPageThroughATransitionAndComesBackWhereItWas)
{
    scenes.switchToScene("list", SceneTransition::none, 0);
    ASSERT_EQ(scenes.activeSceneName(), "list");
    EXPECT_TRUE(host.findText("Rezept 0"));
    EXPECT_FALSE(host.findText("Rezept 40"));

    // Scroll the list with a flick; it glides on, no row opens.
    host.drag({160, 400}, {160, 100}, 100);
    host.advance(5000);
    const float offset = list().list->contentOffset();
    EXPECT_LT(offset, -300.0f);
    EXPECT_EQ(services.opened, -1);
    EXPECT_FALSE(host.findText("Rezept 0"));

    // Open a row that the scroll brought on screen, by its text.
    const std::size_t firstShown = *list().list->rowAt({160, 10});
    const std::string label = "Rezept " + std::to_string(firstShown + 3);
    ASSERT_TRUE(host.tapText(label)) << host.describeScreen();
    EXPECT_EQ(services.opened, static_cast<int>(firstShown + 3));
    host.advance(200);
    EXPECT_EQ(scenes.activeSceneName(), "detail");
    EXPECT_FALSE(host.findText(label));

    // A drag that starts on the back button scrolls the page instead of going back.
    host.drag({30, 320}, {30, 120}, 500);
    host.advance(3000);
    EXPECT_EQ(scenes.activeSceneName(), "detail");
    EXPECT_LT(detail().page->contentOffset(), -100.0f);

    // Back to the top, then a tap on the back button slides back to the list, still
    // scrolled where it was.
    detail().page->scrollToPosition(0.0f, 300);
    host.advance(300);
    const Bounds b = detail().back->stageBounds();
    host.tapAt({b.xMin + 20, b.yMin + 20});
    host.advance(100);
    EXPECT_TRUE(scenes.isTransitioning());
    host.advance(100);
    EXPECT_EQ(scenes.activeSceneName(), "list");
    EXPECT_FLOAT_EQ(list().list->contentOffset(), offset);
    EXPECT_TRUE(host.findText(label));
    const TempDir shots("olv-two-scenes");
    EXPECT_TRUE(host.capture(shots.path() / "list.png"));

    // The list takes touches again.
    ASSERT_TRUE(host.tapText(label));
    EXPECT_EQ(scenes.activeSceneName(), "detail");
}

} // namespace
} // namespace olv
