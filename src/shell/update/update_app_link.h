#pragma once

#include "shell/update/merge_downloaded_database.h"

#include <cstdint>
#include <functional>

namespace olv {

// What an update run reads from and tells the app: the app keeps the recipe count
// and the fresh recipes and leads the user back to the search. Until set, each
// reads 0 or does nothing, so that no run calls an empty function.
struct UpdateAppLink {
    // The recipes the live database holds.
    std::function<std::int64_t()> recipeCount = [] { return std::int64_t{0}; };
    // The downloaded database is live: its recipe count and fresh recipes.
    std::function<void(const LiveRecipeCounts&)> databaseMerged = [](const LiveRecipeCounts&) {};
    // The user confirmed the success: the search starts over on all recipes. The
    // overlay's counts are refreshed after this.
    std::function<void()> searchAllRecipes = [] {};
    // Then the search scene is shown anew.
    std::function<void()> leadToSearch = [] {};
};

} // namespace olv
