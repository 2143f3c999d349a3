/*
 * Maps a scene name to the state field that holds the item shown there, and reads or writes that
 * field. Callers resolve the name with detailItemFieldOf and pass the result on. For none a read
 * gives nullopt and a write does nothing, so callers need no check for scenes without an item.
 */
#include "shell/navigation/detail_item.h"

#include "shell/navigation/scene_table.h"

#include <array>
#include <utility>

namespace olv {
namespace {

constexpr std::array<std::pair<std::string_view, DetailItemField>, 5> detailScenes{{
    {"R3_rezept", DetailItemField::lastViewedRecipeID},
    {"R7_merklistenrezept", DetailItemField::favoriteRecipeListLastViewedID},
    {"P6_planerrezept", DetailItemField::recipeOnPlannerLastViewedID},
    {"L2_lexikondetail", DetailItemField::lexListLastID},
    {"G2_regelndetail", DetailItemField::ruleSceneID},
}};

} // namespace

DetailItemField detailItemFieldOf(std::string_view sceneName)
{
    for (const auto& [first, field] : detailScenes) {
        // The table holds one name per scene; comparing with its twin's name as well lets both
        // names reach the same field.
        if (sceneName == first || sceneName == twinScene(first)) {
            return field;
        }
    }
    return DetailItemField::none;
}

std::optional<std::int64_t> readDetailItem(const NavigationState& state, DetailItemField field)
{
    switch (field) {
    case DetailItemField::lastViewedRecipeID:
        return state.lastViewedRecipeID;
    case DetailItemField::favoriteRecipeListLastViewedID:
        return state.favoriteRecipeListLastViewedID;
    case DetailItemField::recipeOnPlannerLastViewedID:
        return state.recipeOnPlannerLastViewedID;
    case DetailItemField::lexListLastID:
        return state.lexListLastID;
    case DetailItemField::ruleSceneID:
        // ruleSceneID is itself optional, so this read can be empty although the field is a real
        // one; the other fields start at 0.
        return state.ruleSceneID;
    case DetailItemField::none:
        break;
    }
    return std::nullopt;
}

void writeDetailItem(NavigationState& state, DetailItemField field, std::int64_t item)
{
    switch (field) {
    case DetailItemField::lastViewedRecipeID:
        state.lastViewedRecipeID = item;
        break;
    case DetailItemField::favoriteRecipeListLastViewedID:
        state.favoriteRecipeListLastViewedID = item;
        break;
    case DetailItemField::recipeOnPlannerLastViewedID:
        state.recipeOnPlannerLastViewedID = item;
        break;
    case DetailItemField::lexListLastID:
        state.lexListLastID = item;
        break;
    case DetailItemField::ruleSceneID:
        state.ruleSceneID = item;
        break;
    // The back button writes for whatever history entry it pops, so a scene without an item must
    // leave the state untouched.
    case DetailItemField::none:
        break;
    }
}

} // namespace olv
