/*
 * Drives a list of 100 rows with mouse events in a window and checks that a click releases the row
 * under it, while a drag scrolls and releases none.
 */
#include "platform/sdl/window_host.h"
#include "platform/testing/temp_dir.h"
#include "platform/widgets/table_view.h"
#include "support/headless_fixture.h"
#include "support/sdl_mouse_event.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

namespace olv {
namespace {

using test::mouseEvent;

// In a real window (SDL's screenless dummy driver) the mouse scrolls a list and
// clicks its rows.
TEST(WindowList, TheMouseScrollsAListAndReleasesARow)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The folder lives outside the inner block, so the platform is gone before the folder is
    // removed and the driver variable is unset.
    TempDir documents;
    {
        PlatformConfig config = test::headlessConfig();
        config.headless = false;
        config.documentsDir = documents.path();
        Platform platform(config);
        ASSERT_NE(platform.window(), nullptr);
        auto list = platform.stage().root().insert(std::make_shared<TableView>(
            platform.loop(), platform.touches(), TableViewOptions{.scroll = {.width = 320, .height = 400}}));
        for (int i = 0; i < 100; ++i) {
            list->insertRow(50.0f);
        }
        std::vector<std::size_t> released;
        list->setRowTouchListener([&](const RowTouchEvent& e) {
            if (e.phase == RowTouchPhase::release) {
                released.push_back(e.index);
            }
        });
        WindowHost host(platform);
        // Each event is pumped and followed by a frame, so the list sees the drag as separate
        // steps and not as one batch.
        const auto send = [&](SDL_Event e) {
            SDL_PushEvent(&e);
            host.pumpEvents();
            host.runFrame();
        };

        // Pixel 250 is about 125 units down, and with rows of 50 units row 2 spans 100 to 150.
        send(mouseEvent(SDL_MOUSEBUTTONDOWN, 100, 250)); // about 2 pixels a unit: row 2
        send(mouseEvent(SDL_MOUSEBUTTONUP, 100, 250));
        EXPECT_EQ(released, std::vector<std::size_t>{2});

        send(mouseEvent(SDL_MOUSEBUTTONDOWN, 100, 700));
        // Twenty moves take the pointer 400 pixels up, about 200 units. The offset turns negative
        // as the list scrolls down, and the limit of -150 leaves room for a shorter scroll.
        for (int y = 680; y >= 300; y -= 20) {
            send(mouseEvent(SDL_MOUSEMOTION, 100, y));
        }
        send(mouseEvent(SDL_MOUSEBUTTONUP, 100, 300));
        EXPECT_LT(list->contentOffset(), -150.0f);
        EXPECT_EQ(released.size(), 1u); // a drag releases no row
    }
    unsetenv("SDL_VIDEODRIVER");
}

} // namespace
} // namespace olv
