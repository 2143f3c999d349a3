#pragma once

#include "search/scenes/R2_rezepteliste.h"
#include "search/scenes/R5_kochpatenliste.h"
#include "shell/support/finger.h"
#include "shell/support/started_app_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace olv::testing {

// The started app on the shipped database, past the title scene, with the two
// lists of the search at hand.
struct ListSceneFixture {
    explicit ListSceneFixture(const char* device = "iphone") : f(device)
    {
        f.start();
        f.host.advance(8000);
    }

    App& app() { return f.app(); }
    NavigationState& state() { return f.state(); }
    const Database& db() { return f.app().olvDataBase(); }

    void go(const std::string& name) { f.go(name); }

    // The result list over `uids`, as the search or a chef leaves it.
    void openResultList(std::vector<std::int64_t> uids)
    {
        state().searchRecipeAmount = static_cast<int>(uids.size());
        state().searchRecipeList = SharedList<std::int64_t>(std::move(uids));
        go("R2_rezepteliste");
    }

    std::vector<std::int64_t> allRecipesByTitle()
    {
        std::vector<std::int64_t> uids;
        Statement rows = db().prepare("SELECT uid FROM olvapp_recipe ORDER BY title");
        while (rows.next()) {
            uids.push_back(rows.integerOr("uid", 0));
        }
        return uids;
    }

    R2_rezepteliste& resultList() { return dynamic_cast<R2_rezepteliste&>(*f.scene("R2_rezepteliste")); }
    R5_kochpatenliste& chefsList() { return dynamic_cast<R5_kochpatenliste&>(*f.scene("R5_kochpatenliste")); }
    TableView& resultTable() { return *resultList().table(); }
    TableView& chefsTable() { return *chefsList().table(); }

    // The favourite toggle of a drawn result row: its circle and its heart.
    GroupPtr toggleOf(std::size_t row)
    {
        GroupPtr view = resultTable().rowView(row);
        return view ? std::dynamic_pointer_cast<Group>(view->children().back()) : nullptr;
    }
    DisplayObjectPtr circleOf(std::size_t row) { return toggleOf(row)->children()[0]; }
    std::string heartOf(std::size_t row)
    {
        auto heart = std::dynamic_pointer_cast<Image>(toggleOf(row)->children()[1]);
        return heart ? heart->file() : "";
    }

    std::string favoriteIn(int uid)
    {
        Statement s = db().prepare("SELECT favorite FROM olvapp_recipe WHERE uid = ?", {uid});
        return s.next() ? s.textOr("favorite", "") : "";
    }

    // A drag on the screen that scrolls the list, then rest until it has settled.
    void scrollBy(TableView& table, float dy)
    {
        f.host.drag({100.0f, 400.0f}, {100.0f, 400.0f - dy}, 500);
        f.host.advance(10000); // the list glides on for a few seconds
        ASSERT_FALSE(table.isMoving());
    }

    StartedAppFixture f;
    int64_t nextFinger = 900;
};

} // namespace olv::testing
