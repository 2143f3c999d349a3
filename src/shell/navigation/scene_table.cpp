/*
 * Holds the fixed facts of the registered scenes in one compile-time table and answers lookups by
 * scene name. Small helper functions build the rows, one for each kind of scene, so that a row
 * states just what differs. sceneOptionsFor finds a row through findSceneEntry and copies it into
 * a fresh SceneOptions record that the caller may change.
 */
#include "shell/navigation/scene_table.h"

#include <array>

namespace olv {
namespace {

using enum SwipeListSource;
constexpr auto onCreate = NavigationUpdateStep::onCreate;

// A row for a scene that goes into the navigation path and has no detail item; chapter and swipe
// list are optional.
constexpr SceneEntry entry(std::string_view name, std::string_view title, std::string_view chapter = "",
                           SwipeListSource swipe = none)
{
    return {name, title, chapter, true, swipe, false, NavigationUpdateStep::onWillEnter};
}

// A row for a page that shows one item: it has no chapter, and sceneOptionsFor gives its options a
// detailID.
constexpr SceneEntry detail(std::string_view name, std::string_view title, SwipeListSource swipe = none)
{
    return {name, title, "", true, swipe, true, NavigationUpdateStep::onWillEnter};
}

// A row for a scene that stays out of the navigation path.
constexpr SceneEntry offPath(std::string_view name, std::string_view title)
{
    return {name, title, "", false, none, false, NavigationUpdateStep::onWillEnter};
}

// Information pages share one swipe list; the step is a parameter because some of them update the
// navigation when built.
constexpr SceneEntry infoPage(std::string_view name, std::string_view title,
                              NavigationUpdateStep step = NavigationUpdateStep::onWillEnter)
{
    return {name, title, "", true, swipeListMehr, false, step};
}

// The title scene is written out because no helper combines staying off the path with the onCreate
// step. Twins need a row under each name, as the lookup compares whole names.
constexpr std::array scenes{
    SceneEntry{"T_titel", "Krumlo Rezepte", "", false, none, false, onCreate},
    entry("R1_suche", "Krumlo Rezepte", "2"),
    entry("R2_rezepteliste", "Rezepte"),
    detail("R3_rezept", "Rezept", searchRecipeList),
    detail("R3_rezept2", "Rezept", searchRecipeList),
    entry("R4_lexikondetail", "Lexikon-Detailseite"),
    entry("R5_kochpatenliste", "Alle Kochpaten", "4"),
    entry("R6_merkliste", "Lieblingsrezepte", "3"),
    detail("R7_merklistenrezept", "Merkliste", favoriteRecipeList),
    detail("R7_merklistenrezept2", "Merkliste", favoriteRecipeList),
    entry("P1_planer", "Planerliste", "6"),
    offPath("P2_zutaten", "Zutat hinzufügen"),
    offPath("P3_mengeeinheit", "Menge und Einheit wählen"),
    entry("P4_einkauf", "Einkaufen", "7"),
    offPath("P5_sortierung", "sortieren"),
    detail("P6_planerrezept", "Rezept", recipeOnPlannerList),
    detail("P6_planerrezept2", "Rezept", recipeOnPlannerList),
    entry("G1_regelnstart", "Goldene Regeln", "10"),
    detail("G2_regelndetail", "Goldene Regel"),
    detail("G2_regelndetail2", "Goldene Regel"),
    entry("L1_lexikonstart", "Lexikon", "9"),
    detail("L2_lexikondetail", "Lexikon-Detailseite"),
    detail("L2_lexikondetail2", "Lexikon-Detailseite"),
    entry("M1_mehrstart", "Mehr", "11"),
    infoPage("M2_zahlen", "Die Zahlen", onCreate),
    infoPage("M3_gruende", "Die Gründe"),
    infoPage("M4_folgen", "Die Folgen"),
    infoPage("M5_initiative", "Olvenar!"),
    infoPage("M8_ueberdieseapp", "Über diese App"),
    infoPage("M9_kochpaten", "Alle Kochpaten", onCreate),
    infoPage("M10_impressum", "Herausgeber"),
    infoPage("M11_zierpokal", "Zierpokal"),
};

} // namespace

std::span<const SceneEntry> sceneTable()
{
    return scenes;
}

// The pointer leads into the constant table, so it stays valid for the whole run; null means the
// name is unknown.
const SceneEntry* findSceneEntry(std::string_view name)
{
    for (const SceneEntry& e : scenes) {
        if (e.name == name) {
            return &e;
        }
    }
    return nullptr;
}

std::optional<SceneOptions> sceneOptionsFor(std::string_view name)
{
    const SceneEntry* e = findSceneEntry(name);
    if (e == nullptr) {
        return std::nullopt;
    }
    SceneOptions options;
    options.NavTitle = std::string(e->navTitle);
    // The table has no column for the back button; the title scene is the one exception.
    options.BackButtonisVisible = e->name != "T_titel";
    options.ChapterNr = std::string(e->chapterNr);
    options.PutintoNavPath = e->putIntoNavPath;
    options.SwipeList = e->swipeList;
    options.SceneName = std::string(e->name);
    if (e->hasDetailID) {
        // Zero merely marks the field as present, which tells a detail scene from one without an
        // item.
        options.detailID = 0;
    }
    return options;
}

// Works on the text alone and does not look in the table. Applied twice it gives the first name
// back: "R3_rezept" becomes "R3_rezept2", then "R3_rezept" again.
std::string twinScene(std::string_view name)
{
    if (!name.empty() && name.back() == '2') {
        return std::string(name.substr(0, name.size() - 1));
    }
    return std::string(name) + "2";
}

} // namespace olv
