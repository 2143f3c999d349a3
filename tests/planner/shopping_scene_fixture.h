#pragma once

#include "planner/P1_planer.h"
#include "planner/P4_einkauf.h"
#include "shell/database/recipe_rows.h"
#include "shell/support/finger.h"
#include "shell/support/started_app_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace olv::testing {

// Two recipes of our own put on the planner in the documents copy: "Brotpudding"
// lists "1 EL Butter" twice and 100 g Mehl, "Kartoffelsuppe" 50 g Mehl and 2
// Zwiebeln. Own entries: 150 g Mehl (its plural title as title_add, so it merges
// into the recipes' line), the free texts "Brot" and "brot", and a free text whose
// unit has no row (never listed).
inline constexpr const char* shoppingSceneRows = R"(
INSERT INTO olvapp_recipe (uid, title, category, mentor, time, persons, portionen) VALUES
  (9001, 'Brotpudding', 5, 0, 40, 2, 2),
  (9002, 'Kartoffelsuppe', 7, 0, 30, 2, 2);
INSERT INTO olvapp_ingrediententry (uid, recipe, ingredient, unit, amount, amount_planner, title_add) VALUES
  (90010, 9001, 71, 6, 1, 1, ''),
  (90011, 9001, 71, 6, 1, 1, ''),
  (90012, 9001, 117, 1, 100, 100, ''),
  (90020, 9002, 117, 1, 50, 50, ''),
  (90021, 9002, 24, 60, 2, 2, '');
INSERT INTO olvapp_ingrediententry (uid, recipe, ingredient, unit, amount, amount_planner, title_add, onplanner, buy)
VALUES (90100, 0, 117, 1, 150, 150, 'Mehl', 1, 1),
       (90101, 0, 9999, 60, 1, 1, 'Brot', 1, 1),
       (90102, 0, 9999, 60, 2, 2, 'brot', 1, 1),
       (90103, 0, 9999, 999, 1, 1, 'Kerzen', 1, 1);
)";

// The app started and on the search scene, ready to open the shopping list.
struct ShoppingSceneFixture : StartedAppFixture {
    explicit ShoppingSceneFixture(const char* device = "iphone") : StartedAppFixture(device)
    {
        start();
        host.advance(8000);
    }

    const Database& db() { return app().olvDataBase(); }

    void planFixtureRecipes()
    {
        const auto outcome = db().runScript(shoppingSceneRows);
        ASSERT_TRUE(outcome.ok) << outcome.error;
        for (const int uid : {9001, 9002}) {
            EXPECT_TRUE(putRecipeOnPlanner(db(), uid));
        }
    }

    P4_einkauf& enterShopping()
    {
        app().scenes().switchToScene("P4_einkauf", SceneTransition::slideForward, 200);
        host.advance(300);
        return shopping();
    }
    P4_einkauf& shopping()
    {
        auto* scene = dynamic_cast<P4_einkauf*>(this->scene("P4_einkauf"));
        EXPECT_NE(scene, nullptr);
        return *scene;
    }

    bool shows(const std::string& text) { return host.findText(text).has_value(); }

    // The titles of the entries still present, headers as "# TITLE".
    std::vector<std::string> presentTitles()
    {
        std::vector<std::string> titles;
        for (const ShoppingEntry& e : shopping().entries()) {
            if (e.isPresent()) {
                titles.push_back(e.isHeader() ? "# " + e.title : e.title);
            }
        }
        return titles;
    }

    // The index of the entry with this title.
    std::size_t entryTitled(const std::string& title)
    {
        const auto& entries = shopping().entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].title == title) {
                return i;
            }
        }
        ADD_FAILURE() << "no entry " << title;
        return 0;
    }

    void tapEntry(const std::string& title) { host.tapAt(centreOf(*shopping().entryView(entryTitled(title)))); }
    // A tap whose press and release come at the same moment of the virtual clock.
    void quickTap(const std::string& title)
    {
        Finger finger(host, 77);
        finger.down(centreOf(*shopping().entryView(entryTitled(title))));
        finger.upAtStart();
    }
    void tapCloseOf(const std::string& category)
    {
        host.tapAt(centreOf(*shopping().closeOf(entryTitled(category))));
    }

    std::int64_t entryBuy(std::int64_t uid)
    {
        Statement s = db().prepare("SELECT buy FROM olvapp_ingrediententry WHERE uid = ?", {uid});
        return s.next() ? s.integerOr("buy", -1) : -1;
    }
};

} // namespace olv::testing
