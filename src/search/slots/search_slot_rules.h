#pragma once

#include "shell/navigation/search_slot.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace olv {

class SearchQueryLayer;
struct NavigationState;

inline constexpr std::string_view firstSlotLabel = "Erste Zutat auswählen";
inline constexpr std::string_view secondSlotLabel = "Zweite Zutat";
inline constexpr std::string_view thirdSlotLabel = "Dritte Zutat";
inline constexpr std::string_view openSlotLabel = "auswählen";
inline constexpr std::string_view fixedSlotLabel = "Zutat ausgewählt";

// What the search slots do to searchButtonParams when the user chooses or clears.
// Slots are numbered 1 to 4 as the user sees them (4 is the category); drawing and
// the chooser belong to the search scene.

// getSearchPattern, getRecipeList, getIngredChoiceList, getCatChoiceList, in this order.
void runSearchQueries(SearchQueryLayer& queries);

// Slot `to` takes slot `from`'s row; slot `from` becomes open and empty.
void moveSearchSlot(SearchButtonParams& slots, int from, int to);

// The opening, fixing and category rules after a choice into buttonTarget.
void autoAdjustSlots(NavigationState& state);

// Puts the chooser's row into slot buttonTarget, runs the queries and adjusts.
void chooseSearchEntry(NavigationState& state, SearchQueryLayer& queries, std::int64_t uid, std::string title);

// Clears chosen ingredient slot k (1 to 3), moves later ingredients up and runs the queries.
void clearIngredientSlot(NavigationState& state, SearchQueryLayer& queries, int k);

// Clears the chosen category and runs the queries. Ingredient slots that were fixed
// only because the category left too little open again when the new result leaves
// more than one recipe and more than one choice.
void clearCategorySlot(NavigationState& state, SearchQueryLayer& queries);

// The result button's word for a number of recipes.
std::string_view resultCountWord(int recipeAmount);

} // namespace olv
