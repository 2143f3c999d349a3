#pragma once

#include "recipe/R6_merkliste.h"
#include "shell/database/recipe_rows.h"
#include "shell/scenes/T_titel.h"
#include "shell/support/finger.h"
#include "shell/support/started_app_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace olv::testing {

// The started app on the shipped database, past its title scene, with helpers to
// mark favourites and open the favourites list.
struct FavouritesFixture : StartedAppFixture {
    explicit FavouritesFixture(const char* device = "iphone") : StartedAppFixture(device)
    {
        start();
        host.advance(T_titel::handOverMs + 500);
    }

    const Database& db() { return app().olvDataBase(); }

    // The first `count` recipes of a category, by uid.
    std::vector<std::int64_t> recipesOf(int category, int count)
    {
        std::vector<std::int64_t> uids;
        Statement s = db().prepare("SELECT uid FROM olvapp_recipe WHERE category = ? ORDER BY uid LIMIT ?",
                                   {category, count});
        while (s.next()) {
            uids.push_back(s.integerOr("uid", 0));
        }
        return uids;
    }

    void markFavourites(const std::vector<std::int64_t>& uids)
    {
        for (const std::int64_t uid : uids) {
            EXPECT_TRUE(setRecipeFavorite(db(), uid, true));
        }
    }


    void openList() { go("R6_merkliste"); }

    R6_merkliste& list() { return dynamic_cast<R6_merkliste&>(*scene("R6_merkliste")); }
    TableView& table() { return *list().table(); }
    std::string navTitle() { return chrome->currentTitle()->text(); }
    bool shows(const std::string& text) { return host.findText(text).has_value(); }

    // The planner toggle of a record's drawn row: its circle and its icon.
    GroupPtr toggleOf(std::size_t record)
    {
        GroupPtr view = table().rowView(list().displayRowOf(record));
        return view ? std::dynamic_pointer_cast<Group>(view->children().back()) : nullptr;
    }
    DisplayObjectPtr circleOf(std::size_t record) { return toggleOf(record)->children()[0]; }
    std::string iconOf(std::size_t record)
    {
        GroupPtr toggle = toggleOf(record);
        auto icon = toggle ? std::dynamic_pointer_cast<Image>(toggle->children()[1]) : nullptr;
        return icon ? icon->file() : "";
    }

    void tapToggle(std::size_t record)
    {
        host.tapAt(centreOf(*circleOf(record)));
        host.advance(300);
    }

    std::string recipeText(int uid, const std::string& column)
    {
        Statement s = db().prepare("SELECT " + column + " AS v FROM olvapp_recipe WHERE uid = ?", {uid});
        return s.next() ? s.textOr("v", "NULL") : "no row";
    }

    std::string openAlertTitle()
    {
        const AlertRequest* alert = host.platform().alerts()->current();
        return alert ? alert->title : "";
    }

    // Scrolls the list by a finger drag and rests until it has settled.
    void scrollBy(float dy)
    {
        const float x = 100.0f;
        const float y = host.platform().contentArea().height * 0.7f;
        host.drag({x, y}, {x, y - dy}, 500);
        host.advance(10000);
    }
};

} // namespace olv::testing
