#pragma once

#include "planner/P1_planer.h"
#include "shell/database/recipe_rows.h"
#include "shell/support/finger.h"
#include "shell/support/started_app_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace olv::testing {

// Three recipes of our own put on the planner in the documents copy: "Süßer
// Auflauf" for 4 persons at 2 portions with stale amount_planner values and two
// equal Mehl lines, "Linsensuppe" at 1 portion, "Nudelsalat" without entries; and
// the own entries "Kerzen" (free text) and 6 Eier.
inline constexpr const char* plannerSceneRows = R"(
INSERT INTO olvapp_recipe (uid, title, category, mentor, time, persons, portionen) VALUES
  (9001, 'Süßer Auflauf', 5, 0, 40, 4, 2),
  (9002, 'Linsensuppe', 7, 0, 30, 2, 1),
  (9003, 'Nudelsalat', 9, 0, 20, 2, 3);
INSERT INTO olvapp_ingrediententry (uid, recipe, ingredient, unit, amount, amount_planner, title_add) VALUES
  (90010, 9001, 117, 1, 150, 999, ''),
  (90011, 9001, 117, 1, 150, 999, ''),
  (90012, 9001, 81, 60, 2, 999, ''),
  (90020, 9002, 24, 60, 2, 2, '');
INSERT INTO olvapp_ingrediententry (uid, recipe, ingredient, unit, amount, amount_planner, title_add, onplanner, buy)
VALUES (90100, 0, 9999, 60, 2, 2, 'Kerzen', 1, 1),
       (90101, 0, 81, 60, 6, 6, 'Eier', 1, 1);
)";

// The app started and on the search scene, ready to open the planner.
struct PlannerSceneFixture : StartedAppFixture {
    explicit PlannerSceneFixture(const char* device = "iphone") : StartedAppFixture(device)
    {
        start();
        host.advance(8000);
    }

    const Database& db() { return app().olvDataBase(); }

    void planFixtureRecipes()
    {
        const auto outcome = db().runScript(plannerSceneRows);
        ASSERT_TRUE(outcome.ok) << outcome.error;
        for (const int uid : {9001, 9002, 9003}) {
            EXPECT_TRUE(putRecipeOnPlanner(db(), uid));
        }
    }

    P1_planer& enterPlanner()
    {
        app().scenes().switchToScene("P1_planer", SceneTransition::slideForward, 200);
        host.advance(300);
        auto* planner = dynamic_cast<P1_planer*>(scene("P1_planer"));
        EXPECT_NE(planner, nullptr);
        return *planner;
    }

    bool shows(const std::string& text) { return host.findText(text).has_value(); }

    // A text shown on the page, on the screen or scrolled away.
    bool onPage(const std::string& text)
    {
        Scene* planner = scene("P1_planer");
        return planner != nullptr && hasShownText(planner->view(), text);
    }
    static bool hasShownText(const Group& group, const std::string& text)
    {
        for (const DisplayObjectPtr& child : group.children()) {
            if (!child->isVisible || child->alpha <= 0) {
                continue;
            }
            if (auto t = std::dynamic_pointer_cast<Text>(child); t && t->text() == text) {
                return true;
            }
            if (auto sub = std::dynamic_pointer_cast<Group>(child); sub && hasShownText(*sub, text)) {
                return true;
            }
        }
        return false;
    }

    void scrollToEnd(P1_planer& planner)
    {
        planner.scrollView().setContentOffset(planner.scrollView().bottomOffset());
    }

    // Taps the X of the header in row i.
    void tapCloseOf(P1_planer& planner, std::size_t i)
    {
        const Bounds b = planner.rowView(i)->stageBounds();
        host.tapAt({b.xMax - app().design().screenPadding.right - 10, b.yMin + 18});
    }

    std::int64_t entryBuy(std::int64_t uid)
    {
        Statement s = db().prepare("SELECT buy FROM olvapp_ingrediententry WHERE uid = ?", {uid});
        return s.next() ? s.integerOr("buy", -1) : -1;
    }
    std::int64_t plannedRecipes() { return db().count("SELECT COUNT(uid) FROM olvapp_recipe WHERE onplanner = 1"); }
};

} // namespace olv::testing
