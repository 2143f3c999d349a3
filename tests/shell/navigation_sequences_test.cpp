/*
 * Drives the whole app through sequences of scene changes and compares history, back button,
 * loaded scenes and title after each one. A walk is a list of steps: the action runs, the title's
 * start is read before the clock moves, and the rest is compared after waitMs. State carries over
 * between steps, so the history expected by one step is where the next begins, while each walk
 * gets an app of its own. The later tests mostly reuse the same actions for what the walks cannot
 * show, such as whether a scene was built again.
 */
#include "shell/support/app_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace olv {
namespace {

using testing::AppFixture;
using Action = std::function<void(AppFixture&)>;
using Path = std::vector<NavPathEntry>;
using Names = std::vector<std::string>;

enum class TitleFrom { right, left, inPlace };

// One step of a walk through the scenes and what holds once every fade is done.
struct Step {
    std::string what;
    Action act;
    // Compared in full, so an empty path demands an empty history; it does not mean unchecked.
    Path navPath2;
    std::optional<bool> backButton; // none: not checked (a fade still decides it)
    // Compared with loadedNames() as a whole vector, so the order counts; the walks give the names
    // in ascending order.
    Names loaded;
    // none: not checked. Otherwise read straight after the action, while the title still stands
    // where it starts.
    std::optional<TitleFrom> titleFrom = {};
    // none: not checked. Otherwise compared with navOverlayHiliteStatus after the wait.
    std::optional<int> hilite = {};
    // The default is long enough for every fade to end. A shorter wait stops the step inside a
    // fade, or inside the 300 ms before a cut-out scene is unloaded.
    int64_t waitMs = 1000;
};

struct Walk {
    std::string name;
    std::vector<Step> steps;
};

// Scenes without an item stand in the history with detailID 0, hence the default.
NavPathEntry E(std::string name, int id = 0)
{
    return {std::move(name), id};
}

Action start()
{
    return [](AppFixture& f) { f.startApp(); };
}

Action go(std::string name, SceneTransition transition = SceneTransition::slideForward)
{
    // Captured by value, because the actions are stored in the walks and run long after the
    // arguments are gone.
    return [=](AppFixture& f) { f.go(name, transition); };
}

// A return to a list, as the planner's sub-pages do it.
Action returnTo(std::string name)
{
    return [=](AppFixture& f) {
        // Has to be set before the switch, which then brings the title in from the left. The walk
        // expects the flag to be true again as soon as the action returns, so it holds for one
        // change only.
        f.state().NavTitleForward = false;
        f.app->scenes().switchToScene(name, SceneTransition::slideBack, f.state().SceneTransitionTime);
    };
}

Action openRecipe(int uid)
{
    return [=](AppFixture& f) {
        // The recipe is chosen through the state, and before the switch, since the scene name does
        // not say which one to show. When the page is left, openRecipe(5) turns up in the history
        // as {R3_rezept,5}.
        f.state().lastViewedRecipeID = uid;
        f.app->scenes().switchToScene("R3_rezept", SceneTransition::slideForward, f.state().SceneTransitionTime);
    };
}

// A page swipe of a recipe page to the other twin name.
Action swipe(int step, int uid)
{
    return [=](AppFixture& f) {
        // At the switch this already names the new recipe, yet the entry recorded for the page
        // being left must carry the old one: swipe(+1, 6) from recipe 5 has to add {R3_rezept,5}.
        f.state().lastViewedRecipeID = uid;
        if (step < 0) {
            f.state().NavTitleForward = false;
        }
        // The target depends on the page on screen, so successive swipes alternate between the
        // twins: 5 in R3_rezept, 6 in R3_rezept2, 7 in R3_rezept again. Of step only the sign
        // counts.
        f.app->scenes().switchToScene(twinScene(f.onScreen()),
                               step > 0 ? SceneTransition::slideForward : SceneTransition::slideBack, 300);
    };
}

// The release of an overlay menu entry.
Action overlay(std::string target, int entry)
{
    return [=](AppFixture& f) {
        f.chrome->hideNavOverlay();
        // Choosing the scene already on screen closes the menu and starts no change.
        if (target == f.state().currentScene.SceneName) {
            return;
        }
        f.chrome->setNavOverlayHilite(entry);
        f.state().NavTitleForward = true;
        // Keeps the title from sliding, so that it starts in place. Like NavTitleForward, it must
        // be true again once the action has returned.
        f.state().NavTitleHorizAnimation = false;
        f.app->scenes().switchToScene(target, SceneTransition::fadeThrough, f.state().SceneTransitionTime);
    };
}

Action back()
{
    // Follows navPath2: its last entry gives the scene and the item to return to, and is taken
    // off.
    return [](AppFixture& f) { f.app->navigation().historyBack(); };
}

Action key()
{
    // Sent through the host as a key press. It leads to the parent scene, not to the last history
    // entry: on R2_rezepteliste reached by way of R5_kochpatenliste it goes to R1_suche.
    return [](AppFixture& f) { f.host.key("back"); };
}

Action wait()
{
    // Leaves a step with nothing but its waitMs: 1 ms after a step of 299 ms brings the clock to
    // exactly 300.
    return [](AppFixture&) {};
}

Action setPath(Path path)
{
    // Replaces the history without any scene change, so the scene on screen and the loaded scenes
    // stay as they were.
    return [=](AppFixture& f) { f.state().navPath2 = path; };
}

// 50 entries of two list scenes that take no part, with the search at the given positions (from 1).
Path fifty(std::vector<int> searchAt)
{
    Path path;
    for (int i = 1; i <= 50; ++i) {
        const bool search = std::find(searchAt.begin(), searchAt.end(), i) != searchAt.end();
        // The position doubles as detailID, so a failure shows which of the fifty entries were
        // kept. Odd and even positions get different scenes, so no two entries in a row repeat a
        // name.
        path.push_back(E(search ? "R1_suche" : (i % 2 != 0 ? "G1_regelnstart" : "L1_lexikonstart"), i));
    }
    return path;
}

Path concat(Path a, const Path& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Path slice(const Path& p, std::size_t from, std::size_t to)
{
    // Offsets count from zero and `to` is excluded, while fifty() counts from one: slice(keep, 2,
    // 50) runs from entry 3 to entry 50. Needs from <= to <= p.size().
    return Path(p.begin() + static_cast<std::ptrdiff_t>(from), p.begin() + static_cast<std::ptrdiff_t>(to));
}

// Once the 51st entry is pushed, 49 has only two entries after it, so the cut falls at 3 and
// leaves entries 3 to 51. These constants must stay above the walks, which slice them during their
// own initialisation; within a file that runs in order of definition.
const Path keep = fifty({3, 49});
const Path keepLate = fifty({3, 46}); // 46 is followed by exactly five entries once the 51st is pushed
// After the push, 47 is followed by four entries, 48 to 51. That is one too few, so the cut falls
// at 3 instead.
const Path keepEarly = fifty({3, 47});
// After the push, 48 is followed by three entries only, and a cut at 1 would drop nothing, so
// neither search entry can serve as the new beginning.
const Path noKeep = fifty({1, 48});
// The history as it stands before the cut, with the scene being left as entry 51. The walk expects
// a new {R1_suche,0} followed by entries 37 to 51, 16 in all.
const Path noKeepPushed = concat(noKeep, {E("M1_mehrstart")});

// The values of a step stand in the order of Step's fields; {} means unchecked in the optional
// ones, but an empty history as navPath2. A loop is cut when the target equals the entry just
// before the scene being left, in name and id: from recipe 6 back to 5 leaves {R1_suche}, while on
// to 7 enters R3_rezept as well but with another id, so both entries stay. A jump from recipe 8 to
// R1_suche, with the list in between, is no such loop and is recorded in full.
const std::vector<Walk> walks{
    {"title hand-over, search to list to recipe, back by the hardware key",
     {
         {"start", start(), {}, false, {"R1_suche"}, TitleFrom::inPlace, 2},
         {"list", go("R2_rezepteliste"), {E("R1_suche")}, true, {"R1_suche", "R2_rezepteliste"},
          TitleFrom::right},
         {"recipe unloads the search", openRecipe(5), {E("R1_suche"), E("R2_rezepteliste")}, true,
          {"R2_rezepteliste", "R3_rezept"}, TitleFrom::right, 2},
         {"key back to the list", key(), {E("R1_suche")}, true, {"R2_rezepteliste", "R3_rezept"},
          TitleFrom::left},
         {"key back to the search", key(), {}, false, {"R1_suche", "R2_rezepteliste", "R3_rezept"},
          TitleFrom::left},
         {"forward again comes from the right", go("R5_kochpatenliste"), {E("R1_suche")}, true,
          {"R1_suche", "R2_rezepteliste", "R3_rezept", "R5_kochpatenliste"}, TitleFrom::right, 4},
     }},
    {"chefs-list loop through the overlay menu",
     {
         {"start", start(), {}, false, {"R1_suche"}},
         {"chefs", go("R5_kochpatenliste"), {E("R1_suche")}, true, {"R1_suche", "R5_kochpatenliste"}, {},
          4},
         {"menu back to the search cuts the loop", overlay("R1_suche", 2), {}, {},
          {"R1_suche", "R5_kochpatenliste"}, TitleFrom::inPlace, 2, 299},
         {"300 ms later the chefs list is gone", wait(), {}, false, {"R1_suche"}, {}, {}, 1},
     }},
    {"the unload of a cut-out page spares it once it is on screen again",
     {
         {"start", start(), {}, false, {"R1_suche"}},
         {"chefs", go("R5_kochpatenliste"), {E("R1_suche")}, true, {"R1_suche", "R5_kochpatenliste"}},
         {"menu to the search", overlay("R1_suche", 2), {}, {}, {"R1_suche", "R5_kochpatenliste"}, {}, {},
          100},
         {"menu to the chefs within 300 ms", overlay("R5_kochpatenliste", 4), {E("R1_suche")}, {},
          {"R1_suche", "R5_kochpatenliste"}},
     }},
    {"hardware back on the list from the chefs list, then leaving the search forward",
     {
         {"start", start(), {}, false, {"R1_suche"}},
         {"chefs", go("R5_kochpatenliste"), {E("R1_suche")}, true, {"R1_suche", "R5_kochpatenliste"}},
         {"a chef's list", go("R2_rezepteliste"), {E("R1_suche"), E("R5_kochpatenliste")}, true,
          {"R2_rezepteliste", "R5_kochpatenliste"}},
         {"key goes to the parent, not the history", key(), {E("R1_suche")}, true,
          {"R1_suche", "R2_rezepteliste", "R5_kochpatenliste"}, TitleFrom::left},
         {"the repeated top is dropped", go("R2_rezepteliste"), {E("R1_suche")}, true,
          {"R1_suche", "R2_rezepteliste", "R5_kochpatenliste"}},
     }},
    {"twin swipe there and back",
     {
         {"start", start(), {}, false, {"R1_suche"}},
         {"recipe 5", openRecipe(5), {E("R1_suche")}, true, {"R1_suche", "R3_rezept"}},
         {"swipe to 6", swipe(+1, 6), {E("R1_suche"), E("R3_rezept", 5)}, true,
          {"R3_rezept", "R3_rezept2"}, TitleFrom::right},
         {"swipe back to 5 cuts both", swipe(-1, 5), {E("R1_suche")}, true, {"R3_rezept", "R3_rezept2"},
          TitleFrom::left},
     }},
    {"twin swipes on, then the back button through them",
     {
         {"start", start(), {}, false, {"R1_suche"}},
         {"recipe 5", openRecipe(5), {E("R1_suche")}, true, {"R1_suche", "R3_rezept"}},
         {"swipe to 6", swipe(+1, 6), {E("R1_suche"), E("R3_rezept", 5)}, true,
          {"R3_rezept", "R3_rezept2"}},
         {"swipe to 7 keeps both", swipe(+1, 7), {E("R1_suche"), E("R3_rezept", 5), E("R3_rezept2", 6)}, true,
          {"R3_rezept", "R3_rezept2"}},
         {"back to 6", back(), {E("R1_suche"), E("R3_rezept", 5)}, true, {"R3_rezept", "R3_rezept2"},
          TitleFrom::left},
         {"back to 5", back(), {E("R1_suche")}, true, {"R3_rezept", "R3_rezept2"}, TitleFrom::left},
         {"back to the search", back(), {}, false, {"R1_suche", "R3_rezept", "R3_rezept2"},
          TitleFrom::left},
     }},
    {"overlay jump from a recipe and the back button's way back",
     {
         {"start", start(), {}, false, {"R1_suche"}},
         {"list", go("R2_rezepteliste"), {E("R1_suche")}, true, {"R1_suche", "R2_rezepteliste"}},
         {"recipe", openRecipe(8), {E("R1_suche"), E("R2_rezepteliste")}, true,
          {"R2_rezepteliste", "R3_rezept"}},
         {"menu to the search", overlay("R1_suche", 2), {E("R1_suche"), E("R2_rezepteliste"), E("R3_rezept", 8)},
          true, {"R1_suche", "R2_rezepteliste", "R3_rezept"}, TitleFrom::inPlace, 2},
         {"back to the recipe", back(), {E("R1_suche"), E("R2_rezepteliste")}, true,
          {"R1_suche", "R2_rezepteliste", "R3_rezept"}, TitleFrom::left},
         {"back to the list", back(), {E("R1_suche")}, true, {"R1_suche", "R2_rezepteliste", "R3_rezept"}},
         {"back to the search", back(), {}, false, {"R1_suche", "R2_rezepteliste", "R3_rezept"}},
     }},
    {"chapters of the overlay menu and the planner's pages off the history",
     {
         {"start", start(), {}, false, {"R1_suche"}, {}, 2},
         {"planner", overlay("P1_planer", 7), {E("R1_suche")}, true, {"P1_planer", "R1_suche"}, {}, 7},
         {"add an ingredient", go("P2_zutaten"), {E("R1_suche"), E("P1_planer")}, true,
          {"P1_planer", "P2_zutaten"}, {}, 7},
         {"amount and unit", go("P3_mengeeinheit"), {E("R1_suche"), E("P1_planer")}, true,
          {"P1_planer", "P2_zutaten", "P3_mengeeinheit"}, {}, 7},
         {"return to the planner drops its repeated top", returnTo("P1_planer"), {E("R1_suche")}, true,
          {"P1_planer", "P2_zutaten", "P3_mengeeinheit"}, TitleFrom::left, 7},
         {"shopping list", overlay("P4_einkauf", 8), {E("R1_suche"), E("P1_planer")}, true,
          {"P1_planer", "P2_zutaten", "P3_mengeeinheit", "P4_einkauf"}, TitleFrom::inPlace, 8},
         {"sort order", go("P5_sortierung"), {E("R1_suche"), E("P1_planer"), E("P4_einkauf")}, true,
          {"P2_zutaten", "P3_mengeeinheit", "P4_einkauf", "P5_sortierung"}, {}, 8},
         {"key back to the shopping list", key(), {E("R1_suche"), E("P1_planer")}, true,
          {"P2_zutaten", "P3_mengeeinheit", "P4_einkauf", "P5_sortierung"}, TitleFrom::left, 8},
         {"rules", overlay("G1_regelnstart", 11), {E("R1_suche"), E("P1_planer"), E("P4_einkauf")}, true,
          {"G1_regelnstart", "P2_zutaten", "P3_mengeeinheit", "P4_einkauf", "P5_sortierung"}, {}, 11},
         {"lexicon", overlay("L1_lexikonstart", 10),
          {E("R1_suche"), E("P1_planer"), E("P4_einkauf"), E("G1_regelnstart")}, true,
          {"G1_regelnstart", "L1_lexikonstart", "P2_zutaten", "P3_mengeeinheit", "P5_sortierung"}, {}, 10},
         {"more", overlay("M1_mehrstart", 12),
          {E("R1_suche"), E("P1_planer"), E("P4_einkauf"), E("G1_regelnstart"), E("L1_lexikonstart")}, true,
          {"L1_lexikonstart", "M1_mehrstart", "P2_zutaten", "P3_mengeeinheit", "P5_sortierung"}, {}, 12},
         {"an information page keeps the chapter", go("M3_gruende"),
          {E("R1_suche"), E("P1_planer"), E("P4_einkauf"), E("G1_regelnstart"), E("L1_lexikonstart"),
           E("M1_mehrstart")},
          true, {"M1_mehrstart", "M3_gruende", "P2_zutaten", "P3_mengeeinheit", "P5_sortierung"}, {}, 12},
         {"favourites", overlay("R6_merkliste", 3),
          {E("R1_suche"), E("P1_planer"), E("P4_einkauf"), E("G1_regelnstart"), E("L1_lexikonstart"),
           E("M1_mehrstart"), E("M3_gruende")},
          true, {"M3_gruende", "P2_zutaten", "P3_mengeeinheit", "P5_sortierung", "R6_merkliste"}, {}, 3},
     }},
    {"the bound keeps the history from a search entry",
     {
         {"start", start(), {}, false, {"R1_suche"}},
         {"more", overlay("M1_mehrstart", 12), {E("R1_suche")}, true, {"M1_mehrstart", "R1_suche"}},
         {"a long history", setPath(keep), keep, true, {"M1_mehrstart", "R1_suche"}},
         {"the 51st entry", go("M3_gruende"), concat(slice(keep, 2, 50), {E("M1_mehrstart")}), true,
          {"M1_mehrstart", "M3_gruende", "R1_suche"}},
     }},
    {"the bound starts at the last search entry followed by five entries",
     {
         {"start", start(), {}, false, {"R1_suche"}},
         {"more", overlay("M1_mehrstart", 12), {E("R1_suche")}, true, {"M1_mehrstart", "R1_suche"}},
         {"a long history", setPath(keepLate), keepLate, true, {"M1_mehrstart", "R1_suche"}},
         {"the 51st entry", go("M3_gruende"), concat(slice(keepLate, 45, 50), {E("M1_mehrstart")}), true,
          {"M1_mehrstart", "M3_gruende", "R1_suche"}},
     }},
    {"the bound passes over a search entry followed by only four",
     {
         {"start", start(), {}, false, {"R1_suche"}},
         {"more", overlay("M1_mehrstart", 12), {E("R1_suche")}, true, {"M1_mehrstart", "R1_suche"}},
         {"a long history", setPath(keepEarly), keepEarly, true, {"M1_mehrstart", "R1_suche"}},
         {"the 51st entry", go("M3_gruende"), concat(slice(keepEarly, 2, 50), {E("M1_mehrstart")}), true,
          {"M1_mehrstart", "M3_gruende", "R1_suche"}},
     }},
    {"the bound without a search entry to keep",
     {
         {"start", start(), {}, false, {"R1_suche"}},
         {"more", overlay("M1_mehrstart", 12), {E("R1_suche")}, true, {"M1_mehrstart", "R1_suche"}},
         {"a long history", setPath(noKeep), noKeep, true, {"M1_mehrstart", "R1_suche"}},
         {"the 51st entry", go("M3_gruende"), concat({E("R1_suche")}, slice(noKeepPushed, 36, 51)), true,
          {"M1_mehrstart", "M3_gruende", "R1_suche"}},
     }},
};

// Where the incoming title starts when a change begins.
float titleStartX(const AppFixture& f, TitleFrom from)
{
    switch (from) {
    case TitleFrom::right:
        return f.layout().TitleIndentX + f.layout().TitleStartOffsetX;
    case TitleFrom::left:
        return f.layout().TitleIndentX - f.layout().TitleStartOffsetX;
    // Shares the return below: the title's resting place, from which the other two starts are
    // offset to either side.
    case TitleFrom::inPlace:
        break;
    }
    return f.layout().TitleIndentX;
}

std::string describe(const Path& path)
{
    // Paths are compared as text so that a failure shows them readably, as in "{R1_suche,0}
    // {R3_rezept,5} ".
    std::string out;
    for (const auto& e : path) {
        out += "{" + e.sceneName + "," + std::to_string(e.detailID) + "} ";
    }
    return out;
}

TEST(NavigationSequences, HistoryBackButtonAndLoadedScenesAfterEachStep)
{
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.name);
        // A fresh app for each walk, so that no history, loaded scene or pending unload reaches
        // the next one.
        AppFixture f;
        for (const Step& step : walk.steps) {
            SCOPED_TRACE(step.what);
            step.act(f);
            // Has to come before the clock is advanced, since the title leaves its start as soon
            // as time passes.
            if (step.titleFrom) {
                EXPECT_FLOAT_EQ(f.chrome->incomingTitle()->x, titleStartX(f, *step.titleFrom));
                // Some actions set one of these flags to false for their own change. Finding both
                // true here shows that the change has used them up and that the next one will not
                // inherit them.
                EXPECT_TRUE(f.state().NavTitleForward);
                EXPECT_TRUE(f.state().NavTitleHorizAnimation);
            }
            f.host.advance(step.waitMs);
            EXPECT_EQ(describe(f.state().navPath2), describe(step.navPath2));
            if (step.backButton) {
                EXPECT_EQ(f.state().NavBar.BackButtonisVisible, *step.backButton);
                // Exact values hold only once the fade is over, which is why steps that end inside
                // one leave backButton unset.
                EXPECT_FLOAT_EQ(f.chrome->backButton()->alpha, *step.backButton ? 1.0f : 0.0f);
                EXPECT_EQ(f.chrome->backSensor()->isHitTestable, *step.backButton);
            }
            EXPECT_EQ(f.loadedNames(), step.loaded);
            if (step.hilite) {
                EXPECT_EQ(f.state().navOverlayHiliteStatus, *step.hilite);
            }
            // Steps shorter than the title change are left out, as the title bar may still be
            // between two titles when they end.
            if (step.waitMs >= f.layout().TitleTransitionTime) {
                EXPECT_EQ(f.chrome->currentTitle()->text(), f.state().nextScene.NavTitle);
            }
        }
    }
}

// The scene's view now, to tell later whether the scene was built again.
std::weak_ptr<Group> viewOf(AppFixture& f, const std::string& name)
{
    Scene* scene = f.app->scenes().scene(name);
    // A weak pointer, because a shared one would keep the view alive and hide that the scene was
    // unloaded. A scene that is not there gives an empty pointer.
    return scene != nullptr ? std::weak_ptr<Group>(scene->viewPtr()) : std::weak_ptr<Group>();
}

bool builtAgain(AppFixture& f, const std::string& name, const std::weak_ptr<Group>& before)
{
    // Both halves are needed: an expired view alone would also fit a scene that was unloaded and
    // never loaded again. An empty pointer counts as expired too, so `before` must be taken while
    // the scene is loaded.
    return before.expired() && f.app->scenes().isSceneLoaded(name);
}

// The change that has just begun, read off the entering scene's view.
SceneTransition beganTransition(AppFixture& f)
{
    // Without a running change the view's position says nothing, so this comes first. Call it
    // before advancing the clock.
    if (!f.app->scenes().isTransitioning()) {
        return SceneTransition::none;
    }
    const Group& view = f.app->scenes().scene(f.onScreen())->view();
    // The entering view starts beside the screen: left of it for a slide back, right of it for a
    // slide forward. A fade enters at x = 0.
    if (view.x < 0.0f) {
        return SceneTransition::slideBack;
    }
    return view.x > 0.0f ? SceneTransition::slideForward : SceneTransition::fadeThrough;
}

TEST(NavigationSequences, ScenesTheHistoryRulesUnloadAreLoadedAfresh)
{
    AppFixture f;
    start()(f);
    f.host.advance(500);
    // Taken while the search is loaded and before the loop through R5_kochpatenliste that will
    // replace its view.
    const auto search = viewOf(f, "R1_suche");
    go("R5_kochpatenliste")(f);
    f.host.advance(500);
    overlay("R1_suche", 2)(f);
    f.host.advance(500);
    EXPECT_TRUE(builtAgain(f, "R1_suche", search));

    openRecipe(5)(f);
    f.host.advance(500);
    // The lists of loaded names cannot show this case: after 5, 6 and back to 5 they hold
    // R3_rezept whether it was kept or rebuilt. Only the fate of the old view tells.
    const auto recipe = viewOf(f, "R3_rezept");
    swipe(+1, 6)(f);
    f.host.advance(500);
    swipe(-1, 5)(f);
    f.host.advance(500);
    EXPECT_TRUE(builtAgain(f, "R3_rezept", recipe));
    EXPECT_EQ(f.state().currentScene.SceneName, "R3_rezept");
}

TEST(NavigationSequences, BackButtonRestoresTheItemOfTheEntryAndSlidesBack)
{
    AppFixture f;
    // Leaves recipe 7 on screen, with 5 and 6 as the last two entries of the history.
    for (const Action& a : {start(), openRecipe(5), swipe(+1, 6), swipe(+1, 7)}) {
        a(f);
        f.host.advance(500);
    }
    back()(f);
    EXPECT_EQ(f.state().lastViewedRecipeID, 6);
    EXPECT_EQ(beganTransition(f), SceneTransition::slideBack);
    // Pins the length of the change to the millisecond: still running 1 ms before
    // SceneTransitionTime, over when it is reached.
    f.host.advance(f.state().SceneTransitionTime - 1);
    EXPECT_TRUE(f.app->scenes().isTransitioning());
    f.host.advance(1);
    EXPECT_FALSE(f.app->scenes().isTransitioning());

    // A rule page instead of a recipe: its id has to arrive in ruleSceneID, not in
    // lastViewedRecipeID. The scene is compared without advancing the clock, so currentScene must
    // change at the start of the transition.
    f.state().navPath2 = {E("G2_regelndetail2", 4)};
    back()(f);
    EXPECT_EQ(f.state().ruleSceneID, 4);
    EXPECT_EQ(f.state().currentScene.SceneName, "G2_regelndetail2");
}

TEST(NavigationSequences, BackButtonWithEmptyHistoryGoesToTheTitleScene)
{
    AppFixture f;
    start()(f);
    f.host.advance(500);
    // With no entry to return to, the way back ends at T_titel, and the search being left must not
    // be recorded on the way.
    back()(f);
    EXPECT_EQ(f.onScreen(), "T_titel");
    EXPECT_EQ(beganTransition(f), SceneTransition::slideBack);
    EXPECT_TRUE(f.state().navPath2.empty());
}

TEST(NavigationSequences, BackButtonOnTheOnlyEntryOfTheSceneOnScreenStaysThere)
{
    AppFixture f;
    // The key leads from the list to its parent, the search, while the history still holds the
    // search as its first entry. The only entry therefore names the scene already on screen.
    for (const Action& a : {start(), go("R5_kochpatenliste"), go("R2_rezepteliste"), key()}) {
        a(f);
        f.host.advance(500);
    }
    ASSERT_EQ(f.state().navPath2, (Path{E("R1_suche")}));
    // The entry is used up although the scene stays the same, which leaves the history empty and
    // hides the back button.
    back()(f);
    f.host.advance(500);
    EXPECT_EQ(f.onScreen(), "R1_suche");
    EXPECT_TRUE(f.state().navPath2.empty());
    EXPECT_TRUE(f.state().NavPathForward);
    EXPECT_FALSE(f.state().NavBar.BackButtonisVisible);
    // The next forward change must be recorded as usual, so going back without leaving the scene
    // may not leave the history switched to backward.
    go("R2_rezepteliste")(f);
    EXPECT_EQ(f.state().navPath2, (Path{E("R1_suche")}));
}

TEST(NavigationSequences, EveryHeldTouchIsReleasedWhenASceneIsEntered)
{
    AppFixture f;
    start()(f);
    // The test holds the control itself throughout, so a missing focus at the end cannot come from
    // the object having been destroyed.
    auto control = std::make_shared<Rect>(10.0f, 10.0f);
    f.host.platform().stage().root().insert(control);
    f.host.platform().touches().setFocus(control, 7);
    go("R2_rezepteliste")(f);
    // Read without advancing the clock: the release belongs to entering the scene and does not
    // wait for the transition to end.
    EXPECT_EQ(f.host.platform().touches().focusOf(7), nullptr);
}

TEST(NavigationSequences, MissingDetailIDGoesIntoTheHistoryAsZero)
{
    AppFixture f;
    SceneOptions options{.SceneName = "X1_ohne"};
    // Takes the options by reference and fills in the missing id, so the caller's copy and the
    // history entry agree on 0.
    f.app->navigation().updateNavPath(options);
    EXPECT_EQ(options.detailID, 0);
    EXPECT_EQ(f.state().navPath2, (Path{E("X1_ohne", 0)}));
    EXPECT_TRUE(f.state().NavPathForward);
}

TEST(NavigationSequences, TheTitleOfTheSceneOnScreenIsShownInTheBar)
{
    AppFixture f;
    start()(f);
    go("R5_kochpatenliste")(f);
    f.host.advance(1000);
    // Searches the whole stage for the text, so the last line also shows that no other title is
    // left standing.
    const auto title = f.host.findText("Alle Kochpaten");
    ASSERT_TRUE(title);
    EXPECT_FLOAT_EQ(title->alpha, 1.0f);
    EXPECT_FALSE(f.host.findText("Krumlo Rezepte"));
}

} // namespace
} // namespace olv
