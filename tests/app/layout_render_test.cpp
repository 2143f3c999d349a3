/*
 * Opens the scenes of the scene table on three devices with very long texts in the database, and
 * checks the layout on entering and at successive scroll positions. The texts and the list state
 * are put in place after the title scene and before the switch, so that the scene under test is
 * entered with them. Each check runs a short script through a ScriptRunner, which takes a shot and
 * then tests the layout. The scrolling works on the visible scroll view with the most content.
 */
#include "platform/testing/script_runner.h"
#include "platform/testing/temp_dir.h"
#include "platform/widgets/scroll_view.h"
#include "shell/database/recipe_rows.h"
#include "shell/navigation/scene_table.h"
#include "shell/support/started_app_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace olv {
namespace {

// Texts as long as a user or an update can make them.
constexpr const char* longTitle =
    "Kartoffel-Lauch-Suppe mit geröstetem Brot vom Vortag, Resten vom Sonntagsbraten, frischen Kräutern und einem "
    "Klecks Schmand";
// Hyphens but no blanks, so wrapping at blanks alone cannot break this title.
constexpr const char* titleWithoutBlanks =
    "Rübenblätter-Kartoffelpuffer-mit-Apfelmus-und-Quarkdip-nach-Art-des-Hauses-aus-übrig-gebliebenen-Zutaten";
constexpr const char* longOwnEntry = "Haferflocken kernig Großpackung"; // 30 bytes of a user's own entry

// The long texts put into the documents copy: the first two recipes' titles, a
// chef's description, an own entry at 1000 units and entries in 19 store categories.
void putLongFixtures(const Database& db)
{
    std::string description;
    // size() counts bytes: the sentence has 101 with its closing blank, so six copies give 606.
    while (description.size() < 600) {
        description += "Sie kocht seit vielen Jahren mit dem, was vom Vortag übrig bleibt, und zeigt, wie einfach das "
                       "geht. ";
    }
    ASSERT_TRUE(db.execute("UPDATE olvapp_recipe SET title = ? WHERE uid = 1", {std::string(longTitle)}));
    ASSERT_TRUE(db.execute("UPDATE olvapp_recipe SET title = ? WHERE uid = 2", {std::string(titleWithoutBlanks)}));
    ASSERT_TRUE(db.execute("UPDATE olvapp_mentor SET description = ?", {description}));
    // The same three uids that pointListsAtFixtures puts into the lists; 1 and 2 carry the long
    // titles.
    for (const std::int64_t uid : {1, 2, 3}) {
        ASSERT_TRUE(putRecipeOnPlanner(db, uid));
        ASSERT_TRUE(scaleRecipeEntries(db, uid, 1.0));
        ASSERT_TRUE(setRecipeFavorite(db, uid, true));
    }
    ASSERT_TRUE(db.execute("INSERT INTO olvapp_ingrediententry (uid, recipe, ingredient, unit, amount, amount_planner, "
                           "title_add, onplanner, buy) VALUES (99000, 0, 9999, 2, 1000, 1000, ?, 1, 1)",
                           {std::string(longOwnEntry)}));
    // One own entry for each store category that has an ingredient, using the lowest ingredient
    // uid in it. Category 7 gets uid 99107, clear of the 99000 used above.
    ASSERT_TRUE(db.execute("INSERT INTO olvapp_ingrediententry (uid, recipe, ingredient, unit, amount, amount_planner, "
                           "title_add, onplanner, buy) SELECT 99100 + cat_store, 0, MIN(uid), 1, 100, 100, '', 1, 1 "
                           "FROM olvapp_ingredient WHERE cat_store BETWEEN 1 AND 19 GROUP BY cat_store"));
}

// List, amount, last viewed uid and index have to agree. The index counts from 1: favourite uid 2
// is the second item, so its index is 2.
void pointListsAtFixtures(NavigationState& state)
{
    state.searchRecipeList = std::vector<std::int64_t>{1, 2, 3};
    state.searchRecipeAmount = 3;
    state.lastViewedRecipeID = state.recipeResultListID = 1;
    state.lastViewedRecipeIndex = 1;
    state.favoriteRecipeList = std::vector<std::int64_t>{1, 2, 3};
    state.favoriteRecipeListAmount = 3;
    state.favoriteRecipeListLastViewedID = 2;
    state.favoriteRecipeListLastViewedIndex = 2;
    state.recipeOnPlannerList = std::vector<std::int64_t>{1, 2, 3};
    state.recipeOnPlannerAmount = 3;
    state.recipeOnPlannerID = state.recipeOnPlannerLastViewedID = 1;
    state.recipeOnPlannerLastViewedIndex = 1;
}

// Every scene once: detail scenes by their first name only.
std::vector<std::string> sceneNames()
{
    std::vector<std::string> names;
    for (const SceneEntry& e : sceneTable()) {
        const std::string name(e.name);
        // Both conditions are needed: a scene without a detail id stays in even if its name ends
        // in "2".
        if (!(e.hasDetailID && name.ends_with("2"))) {
            names.push_back(name);
        }
    }
    return names;
}

using DeviceAndScene = std::tuple<const char*, std::string>;

std::string caseName(const std::string& device, const std::string& scene)
{
    std::string name = device + "_" + scene;
    for (char& c : name) {
        // GoogleTest allows only letters, digits and underscores here, so "android-phone" becomes
        // "android_phone". The cast matters because isalnum is undefined for negative char values.
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

// Bounds the running time on very long lists. At half a view a step, 59 steps cover 29.5 views,
// and the sixtieth goes straight to the end.
constexpr int maxScrollSteps = 60;

// The scroll view with the most content: the page or the list of a scene.
ScrollView* largestScrollView(Group& group)
{
    // Searches depth first and skips hidden groups with all they contain. A scroll view is taken
    // as it is, without looking for others inside it, and on equal heights the first one found
    // stays. Null means there is nothing to scroll.
    ScrollView* largest = nullptr;
    for (const DisplayObjectPtr& child : group.children()) {
        auto* sub = dynamic_cast<Group*>(child.get());
        if (sub == nullptr || !sub->isVisible) {
            continue;
        }
        ScrollView* candidate = dynamic_cast<ScrollView*>(sub);
        if (candidate == nullptr) {
            candidate = largestScrollView(*sub);
        }
        if (candidate != nullptr && (largest == nullptr || candidate->contentHeight() > largest->contentHeight())) {
            largest = candidate;
        }
    }
    return largest;
}

struct LayoutRender : ::testing::TestWithParam<DeviceAndScene>, testing::StartedAppFixture {
    LayoutRender() : StartedAppFixture(std::get<0>(GetParam())) {}

    void expectLayoutAt(const std::string& where)
    {
        SCOPED_TRACE(where);
        // Each check writes to the same file name, so within a test a later shot replaces the
        // earlier one.
        const std::string png = (shots.path() / "screen.png").string();
        std::istringstream script("shot " + png + "\nexpect-layout\n");
        std::ostringstream out;
        std::ostringstream err;
        ScriptRunner runner(host, out, err);
        runner.nameScenesBy([this] { return onScreen(); });
        EXPECT_EQ(runner.run(script), 0) << err.str();
    }

    TempDir shots;
};

TEST_P(LayoutRender, EverySceneHoldsItsLongTexts)
{
    const std::string& scene = std::get<1>(GetParam());
    start();
    host.advance(8000); // past the title scene
    putLongFixtures(app().olvDataBase());
    pointListsAtFixtures(state());
    app().scenes().switchToScene(scene, SceneTransition::none, 0);
    host.advance(1500);
    // Without this, a switch that ended on another scene would have that scene checked under the
    // wrong name.
    ASSERT_EQ(onScreen(), scene);

    expectLayoutAt("on entering");
    // Every part of a long page or list, half a view at a time.
    ScrollView* page = largestScrollView(host.platform().stage().root());
    if (page == nullptr) {
        return;
    }
    const float from = page->topOffset();
    const float to = page->bottomOffset();
    // The lower bound of 1 keeps the division below from dividing by zero when the view has no
    // height.
    const float step = std::max(page->viewHeight() / 2.0f, 1.0f);
    // With a view height of 400 and offsets from 0 to -900, the step is 200 and 4.5 rounds up to 5
    // steps: -200, -400, -600, -800 and then exactly -900. Equal offsets give no steps.
    const int steps = std::min(maxScrollSteps, static_cast<int>(std::ceil(std::abs(to - from) / step)));
    for (int i = 1; i <= steps; ++i) {
        const float towards = to > from ? 1.0f : -1.0f;
        page->setContentOffset(i == steps ? to : from + towards * step * static_cast<float>(i));
        host.advance(50);
        expectLayoutAt("scrolled by " + std::to_string(i) + " half views");
    }
}

std::string testName(const ::testing::TestParamInfo<DeviceAndScene>& info)
{
    return caseName(std::get<0>(info.param), std::get<1>(info.param));
}

// The scene names come from the scene table, so a scene added there is tested on all three devices
// without a change here.
INSTANTIATE_TEST_SUITE_P(Devices, LayoutRender,
                         ::testing::Combine(::testing::Values("iphone", "ipad", "android-phone"),
                                            ::testing::ValuesIn(sceneNames())),
                         testName);

} // namespace
} // namespace olv
