#pragma once

#include "shell/update/merge_downloaded_database.h"

#include <cstdint>
#include <functional>

namespace olv {

// What an update run reads from the app and tells it. The app keeps the recipe
// count and the fresh recipes and leads the user back to the search; every
// function must be set.
struct UpdateAppLink {
    // The recipes the live database holds.
    std::function<std::int64_t()> recipeCount;
    // The downloaded database is live: its recipe count and fresh recipes.
    std::function<void(const LiveRecipeCounts&)> databaseMerged;
    // The user confirmed the success: the search starts over on all recipes. The
    // overlay's counts are refreshed after this.
    std::function<void()> searchAllRecipes;
    // Then the search scene is shown anew.
    std::function<void()> leadToSearch;
};

} // namespace olv
