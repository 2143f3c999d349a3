#pragma once

#include "shell/navigation/nav_path_entry.h"
#include "shell/navigation/search_slot.h"
#include "shell/navigation/shared_list.h"
#include "shell/update/update_run_state.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace olv {

// The record every scene shares. A scene that opens another writes the ids and
// lists the next one needs here, and the next one reads them here. Nothing of it
// is saved: every launch starts from these values. Lists are replaced as a whole
// (SharedList), never changed in place.
struct NavigationState {
    explicit NavigationState(float contentWidth)
        : swipeSensorX(contentWidth * 0.25), swipeSensorY(swipeSensorX * 0.577)
    {
    }

    // History and direction of the next change.
    std::vector<NavPathEntry> navPath2;
    bool NavPathForward = true;
    bool NavTitleForward = true;
    bool NavTitleHorizAnimation = true;

    // Navigation bar, overlay menu and the scenes of a change.
    struct NavBarState {
        bool BackButtonisVisible = false; // set when a fade of the back button has completed
        std::string startTitle;
    } NavBar;
    struct CurrentScene {
        std::string SceneName;
    } currentScene;
    struct NextScene {
        std::string NavTitle;
        std::string SceneName;
        bool BackButtonisVisible = false;
        std::optional<int> ChapterNr;
    } nextScene;
    bool navOverlayIsVisible = false;
    int navOverlayHiliteStatus = 2;

    // Times, swipe thresholds and swipe lists.
    int SceneTransitionTime = 200;
    double swipeSensorX;
    double swipeSensorY;
    int swipeListRulesMax = 10;
    std::vector<std::string> swipeListMehr{"M2_zahlen",     "M3_gruende",       "M4_folgen",   "M5_initiative",
                                           "M11_zierpokal", "M8_ueberdieseapp", "M9_kochpaten", "M10_impressum"};

    // Search.
    SearchButtonParams searchButtonParams = initialSearchButtonParams();
    int buttonTarget = 0;
    int searchRecipeAmount = 0;
    SharedList<std::int64_t> searchRecipeList;
    int searchIngredAmount = 0;
    SharedList<IngredientChoice> searchIngredList;
    int searchCatAmount = 0;
    SharedList<CategoryChoice> searchCatList;
    std::string searchCatTitle;
    int freshRecipeListAmount = 0;
    SharedList<std::int64_t> freshRecipeList;

    // The lists the recipe pages walk, with their current ids and positions (from 1).
    std::int64_t recipeResultListID = 0;
    int recipeResultListAmount = 0;
    std::int64_t lastViewedRecipeID = 0;
    int lastViewedRecipeIndex = 0;
    SharedList<std::int64_t> favoriteRecipeList;
    int favoriteRecipeListAmount = 0;
    std::int64_t favoriteRecipeListLastViewedID = 0;
    int favoriteRecipeListLastViewedIndex = 0;
    SharedList<std::int64_t> recipeOnPlannerList;
    int recipeOnPlannerAmount = 0;
    std::int64_t recipeOnPlannerID = 0;
    std::int64_t recipeOnPlannerLastViewedID = 0;
    int recipeOnPlannerLastViewedIndex = 0;

    // Lexicon and rule ids. ruleSceneID is absent until a rule is first chosen.
    std::int64_t recipeLexID = 0;
    std::string recipeLexTitle = "Zutat";
    std::int64_t lexListLastID = 0;
    std::optional<std::int64_t> ruleSceneID;

    // Remembered scroll offsets by list key; a list remembers its offset only while
    // its key exists. 0 means nothing is stored.
    std::map<std::string, double> scrollMemoDist{
        {"G1", 0}, {"L1", 0}, {"M2", 0}, {"M3", 0}, {"M3total", 0}, {"M5", 0}, {"M6", 0},
        {"P1", 0}, {"P4", 0}, {"R1", 0}, {"R2", 0}, {"R3", 0},      {"R4", 0}, {"R5", 0},
    };

    // Update of the recipe database.
    UpdateRunState updateRun;
    bool updateJustLoaded = false;
    int amountAvailRecipe = 0;
    int amountAvailMentor = 0;

    // Planner and shopping list.
    struct AddIngred {
        bool foundinDB = false;
        std::string title;
        std::int64_t ID = 9999;
        std::int64_t uid = 12345;
    } addIngred;
    struct SortShoppingList {
        int id = 3;
        std::string col = "sort3";
        std::string title = "alphabetisch";
    } sortShoppingList;

    // Day of the year ("001" to "366") on which the prize banner's star last played;
    // none after a launch, so the first check always differs and the star plays.
    std::optional<std::string> animatePriceBannerDay;
};

} // namespace olv
