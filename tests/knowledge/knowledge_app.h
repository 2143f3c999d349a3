/*
 * Drives a started app for the tests of the knowledge scenes and finds what those scenes show. A
 * test calls startPastTitle first, then moves about by menu entry, history or finger, and finally
 * looks up texts, images or pages by scene name. The moving helpers advance the host's time before
 * they return, so that a check doesn't meet a transition halfway. Lookups walk the scene's display
 * tree and come back empty when there is no such scene.
 */
#pragma once

#include "platform/display/text.h"
#include "platform/widgets/scroll_view.h"
#include "shell/support/finger.h"
#include "shell/support/started_app_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace olv::testing {

// The started app with the rules and the lexicon, past its title scene, and what the
// knowledge scenes' tests look for.
struct KnowledgeApp : StartedAppFixture {
    explicit KnowledgeApp(const char* device = "iphone") : StartedAppFixture(device) { settleMs = 600; }
    // For tests that need more than a device name; both constructors set the same settling time.
    explicit KnowledgeApp(PlatformConfig config) : StartedAppFixture(std::move(config)) { settleMs = 600; }

    void startPastTitle()
    {
        start();
        host.advance(8000);
    }

    void openFromMenu(const std::string& entry)
    {
        host.tapAt(centreOf(*chrome->menuSensor()));
        // The menu needs this time to come up before its entry can be tapped.
        host.advance(400);
        ASSERT_TRUE(host.tapText(entry)) << host.describeScreen();
        host.advance(600);
    }

    void back()
    {
        // Asks the navigation directly, without tapping a button.
        app().navigation().historyBack();
        host.advance(600);
    }

    std::string navTitle() { return chrome->currentTitle()->text(); }

    // A finger that starts at `from` and ends `dx`, `dy` further, with one move between.
    void swipe(Point from, float dx, float dy)
    {
        // Each swipe gets a finger number of its own: 900, then 901 and so on.
        Finger finger(host, 900 + swipes++);
        finger.down(from);
        host.advance(16);
        finger.moveBy(dx / 2.0f, dy / 2.0f);
        host.advance(16);
        // Offsets count from the starting point: with dx -200 the moves go to -100 and then -200,
        // where the finger is lifted.
        finger.moveBy(dx, dy);
        host.advance(16);
        finger.up({from.x + dx, from.y + dy});
        host.advance(600);
    }

    // Every text of a loaded scene, shown or not, in drawing order.
    std::vector<TextPtr> textsOf(const std::string& sceneName)
    {
        std::vector<TextPtr> found;
        if (Scene* s = scene(sceneName)) {
            collect(s->view(), [&](const DisplayObjectPtr& o) {
                if (auto t = std::dynamic_pointer_cast<Text>(o)) {
                    found.push_back(t);
                }
            });
        }
        return found;
    }
    // Compares the whole text, returns the first match in drawing order and null when there is
    // none.
    TextPtr textOf(const std::string& sceneName, const std::string& text)
    {
        for (const TextPtr& t : textsOf(sceneName)) {
            if (t->text() == text) {
                return t;
            }
        }
        return nullptr;
    }

    // The scroll views directly in a scene's view: one per built page.
    std::vector<std::shared_ptr<ScrollView>> pagesOf(const std::string& sceneName)
    {
        std::vector<std::shared_ptr<ScrollView>> found;
        if (Scene* s = scene(sceneName)) {
            // Looks at direct children only, so a scroll view nested inside a page is not taken
            // for a page.
            for (const DisplayObjectPtr& child : s->view().children()) {
                if (auto view = std::dynamic_pointer_cast<ScrollView>(child)) {
                    found.push_back(view);
                }
            }
        }
        return found;
    }

    // Matches any part of the file name and searches nested groups too.
    std::vector<std::shared_ptr<Image>> allImagesOf(const std::string& sceneName, std::string_view part)
    {
        std::vector<std::shared_ptr<Image>> found;
        if (Scene* s = scene(sceneName)) {
            collect(s->view(), [&](const DisplayObjectPtr& o) {
                auto image = std::dynamic_pointer_cast<Image>(o);
                if (image && image->file().find(part) != std::string::npos) {
                    found.push_back(image);
                }
            });
        }
        return found;
    }

    // Visits each object before its children, which gives the drawing order. The group passed in
    // is not visited itself.
    static void collect(const Group& group, const std::function<void(const DisplayObjectPtr&)>& visit)
    {
        for (const DisplayObjectPtr& child : group.children()) {
            visit(child);
            if (auto inner = std::dynamic_pointer_cast<Group>(child)) {
                collect(*inner, visit);
            }
        }
    }

    int swipes = 0;
};

} // namespace olv::testing
