#pragma once

#include "recipe/recipe_page.h"
#include "shell/scenes/T_titel.h"
#include "shell/support/started_app_fixture.h"
#include "shell/support/finger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace olv::testing {

// The started app past its title scene, with helpers to open a recipe page the way
// the lists open it: the source's fields written, then a switch to the page.
struct RecipePageFixture : StartedAppFixture {
    explicit RecipePageFixture(const char* device = "iphone") : StartedAppFixture(device)
    {
        start();
        host.advance(T_titel::handOverMs + 500);
    }

    const Database& db() { return app().olvDataBase(); }

    // The search result `ids` with the recipe at `index` (from 1), opened from the result list.
    void openFromResult(std::vector<std::int64_t> ids, int index, const std::string& scene = "R3_rezept")
    {
        NavigationState& s = state();
        s.searchRecipeList = ids;
        s.searchRecipeAmount = static_cast<int>(ids.size());
        s.lastViewedRecipeIndex = index;
        s.lastViewedRecipeID = index >= 1 && index <= static_cast<int>(ids.size()) ? ids[index - 1] : 0;
        s.recipeResultListID = s.lastViewedRecipeID;
        go(scene);
    }


    RecipePage& page(const std::string& name)
    {
        auto* page = dynamic_cast<RecipePage*>(scene(name));
        EXPECT_NE(page, nullptr) << name;
        return *page;
    }

    bool shows(const std::string& text) { return host.findText(text).has_value(); }
    std::string navTitle() { return chrome->currentTitle()->text(); }
    std::string openAlertTitle()
    {
        const AlertRequest* alert = host.platform().alerts()->current();
        return alert ? alert->title : "";
    }

    // Every text of a loaded scene, on screen or scrolled away, whose whole text is `text`.
    std::vector<TextPtr> textsOf(const std::string& sceneName, const std::string& text)
    {
        std::vector<TextPtr> found;
        if (Scene* s = scene(sceneName)) {
            collect<Text>(s->view(), found, [&](const Text& t) { return t.text() == text; });
        }
        return found;
    }

    // The images of a loaded scene whose file name contains `part` and that are not hidden.
    std::vector<ImagePtr> shownImagesOf(const std::string& sceneName, std::string_view part)
    {
        std::vector<ImagePtr> found;
        if (Scene* s = scene(sceneName)) {
            collect<Image>(s->view(), found, [&](const Image& i) {
                return i.isVisible && i.file().find(part) != std::string::npos;
            });
        }
        return found;
    }

    template <typename T, typename Match>
    static void collect(const Group& group, std::vector<std::shared_ptr<T>>& found, const Match& match)
    {
        for (const DisplayObjectPtr& child : group.children()) {
            if (auto object = std::dynamic_pointer_cast<T>(child); object && match(*object)) {
                found.push_back(object);
            }
            if (auto inner = std::dynamic_pointer_cast<Group>(child)) {
                collect(*inner, found, match);
            }
        }
    }

    // A tap at the centre of an object of the page.
    void tapObject(const DisplayObject& object)
    {
        reveal(object);
        host.tapAt(centreOf(object));
        host.advance(500);
    }

    // A swipe across the middle of the screen: to the left goes forward.
    void swipe(bool toTheLeft)
    {
        const float y = host.platform().contentArea().height * 0.3f;
        const float width = host.platform().contentArea().width;
        const Point right{width * 0.75f, y};
        const Point left{width * 0.25f, y};
        host.drag(toTheLeft ? right : left, toTheLeft ? left : right, 200);
        host.advance(600);
    }

    // Scrolls the page on screen until `text` is fully inside the screen, then taps it.
    bool tapOnPage(const std::string& text)
    {
        if (!reveal(text)) {
            return false;
        }
        const bool tapped = host.tapText(text);
        host.advance(500);
        return tapped;
    }

    bool reveal(const std::string& text)
    {
        const auto found = host.findText(text);
        if (!found) {
            const std::vector<TextPtr> anywhere = textsOf(onScreen(), text);
            if (anywhere.empty()) {
                return false;
            }
            reveal(*anywhere.front());
        } else {
            reveal(*found->text);
        }
        return host.findText(text).has_value();
    }

    // Scrolls the page on screen so that the object's middle is at the screen's middle.
    void reveal(const DisplayObject& object)
    {
        auto* page = dynamic_cast<RecipePage*>(scene(onScreen()));
        if (page == nullptr || page->scrollView() == nullptr) {
            return;
        }
        ScrollView& view = *page->scrollView();
        const Bounds b = object.stageBounds();
        const float middle = (b.yMin + b.yMax) / 2.0f;
        view.setContentOffset(view.contentOffset() - (middle - host.platform().contentArea().height / 2.0f));
    }

    // Every stored value of one column of the recipe's ingredient entries.
    std::vector<double> entryColumn(std::int64_t uid, const std::string& column)
    {
        std::vector<double> values;
        Statement s = db().prepare("SELECT " + column + " AS v FROM olvapp_ingrediententry WHERE recipe = ? ORDER BY uid",
                                   {uid});
        while (s.next()) {
            values.push_back(s.realOr("v", -1));
        }
        return values;
    }

    std::string recipeText(std::int64_t uid, const std::string& column)
    {
        Statement s = db().prepare("SELECT " + column + " AS v FROM olvapp_recipe WHERE uid = ?", {uid});
        return s.next() ? s.textOr("v", "NULL") : "no row";
    }
};

} // namespace olv::testing
