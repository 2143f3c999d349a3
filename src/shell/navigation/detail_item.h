#pragma once

#include "shell/navigation/navigation_state.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace olv {

// The field of the navigation state that holds the item a detail scene shows: the
// scene reads it when it is entered, the back button writes it back from history.
enum class DetailItemField {
    none,
    lastViewedRecipeID,
    favoriteRecipeListLastViewedID,
    recipeOnPlannerLastViewedID,
    lexListLastID,
    ruleSceneID,
};

// By either name of a twin scene; none for a scene that shows no item.
DetailItemField detailItemFieldOf(std::string_view sceneName);
std::optional<std::int64_t> readDetailItem(const NavigationState& state, DetailItemField field);
void writeDetailItem(NavigationState& state, DetailItemField field, std::int64_t item);

} // namespace olv
