#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace olv {

// What a scene's page swipe walks. The recipe pages name a list of recipe uids in
// the NavigationState, the information pages the list of their scene names; the
// navigation itself never reads it.
enum class SwipeListSource { none, searchRecipeList, favoriteRecipeList, recipeOnPlannerList, swipeListMehr };

// The record every scene declares each time it is loaded and hands to
// updateNavigation and updateNavPath.
struct SceneOptions {
    std::string NavTitle;
    std::string BackButtonTarget;
    bool BackButtonisVisible = true;
    std::string BackButtonTitle;
    std::string OptionButtonTarget;
    std::string OptionButtonTitle;
    std::string ChapterNr; // a number as text, or empty: leaves the overlay highlight alone
    bool PutintoNavPath = true;
    SwipeListSource SwipeList = SwipeListSource::none;
    std::string SceneName;
    std::optional<std::int64_t> detailID; // detail scenes only: the item the page shows
};

// ChapterNr as a number: none for a text that is not a whole number (the empty text included).
std::optional<int> chapterNumber(std::string_view chapterNr);

} // namespace olv
