/*
 * Builds small display trees and asks screenCoverPath which object, if any, hides all that is
 * drawn beneath it. The answer is a chain of pointers from the root down to the covering rect, and
 * an empty chain when nothing covers the screen.
 */
#include "platform/display/group.h"
#include "platform/display/shapes.h"
#include "platform/render/screen_cover.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace olv {
namespace {

// A 320 x 480 content area drawn at 2 pixels a unit.
const Affine screenTransform = Affine::scaleAndMove(2.0f, 0.0f, 0.0f);
constexpr SDL_Rect screen{0, 0, 640, 960};

// The default size fits the screen exactly, with nothing to spare, so moving it by 0.5 units (one
// output pixel) already uncovers a row.
RectPtr opaqueRect(float w = 320.0f, float h = 480.0f)
{
    auto rect = std::make_shared<Rect>(w, h);
    rect->fill = Color{1.0f, 1.0f, 1.0f, 1.0f};
    return rect;
}

struct Case {
    const char* name;
    std::function<void(Rect&, Group&)> change; // applied to the candidate and the group it lies in
    bool hides;
};

TEST(ScreenCover, OnlyAnOpaqueUprightRectOverTheWholeScreenHidesIt)
{
    const Case cases[] = {
        {"an opaque rect over the screen", [](Rect&, Group&) {}, true},
        {"one larger than the screen", [](Rect& r, Group&) {
             // Spans x -10..390 and y 0..600 units, so -20..780 by 0..1200 in pixels against a
             // screen of 640 by 960.
             r.x = -10.0f;
             r.setSize(400.0f, 600.0f);
         }, true},
        {"translucent fill", [](Rect& r, Group&) { r.fill.a = 0.9f; }, false},
        {"faded", [](Rect& r, Group&) { r.alpha = 0.99f; }, false},
        {"hidden", [](Rect& r, Group&) { r.isVisible = false; }, false},
        {"rounded corners", [](Rect& r, Group&) { r.cornerRadius = 4.0f; }, false},
        {"a gradient", [](Rect& r, Group&) { r.gradient = Gradient{}; }, false},
        {"a pixel short", [](Rect& r, Group&) { r.y = 0.5f; }, false},
        {"turned", [](Rect& r, Group&) { r.rotation = 1.0f; }, false},
        {"in a faded group", [](Rect&, Group& g) { g.alpha = 0.5f; }, false},
        {"in a clipped group", [](Rect&, Group& g) { g.clip = ClipBox{320.0f, 480.0f}; }, false},
    };
    for (const Case& c : cases) {
        // A fresh tree for each case keeps one change from reaching the next.
        Group root;
        // Too small to be a cover, so it must not turn up in the path.
        auto below = root.insert(opaqueRect(10.0f, 10.0f));
        auto group = root.insert(std::make_shared<Group>());
        auto cover = group->insert(opaqueRect());
        c.change(*cover, *group);
        const auto path = screenCoverPath(root, screenTransform, screen);
        if (c.hides) {
            EXPECT_EQ(path, (std::vector<const DisplayObject*>{&root, group.get(), cover.get()})) << c.name;
        } else {
            EXPECT_TRUE(path.empty()) << c.name;
        }
    }
}

TEST(ScreenCover, TheLastCoverInDrawingOrderCountsAndWhatLiesAboveItStaysDrawn)
{
    Group root;
    // This rect fills the screen too, but the one in the later group is drawn over it and must
    // win.
    root.insert(opaqueRect());
    auto scene = root.insert(std::make_shared<Group>());
    auto last = scene->insert(opaqueRect());
    scene->insert(opaqueRect(20.0f, 20.0f)); // above the cover: not a cover itself
    EXPECT_EQ(screenCoverPath(root, screenTransform, screen),
              (std::vector<const DisplayObject*>{&root, scene.get(), last.get()}));
}

} // namespace
} // namespace olv
