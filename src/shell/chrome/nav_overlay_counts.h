#pragma once

#include "shell/database/database.h"
#include "shell/navigation/navigation_state.h"
#include "shell/shopping/same_shopping_item.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace olv {

// The open recipe database, looked up each time it is needed (an update replaces
// it); null while there is none.
using DatabaseSource = std::function<const Database*()>;

// A subtitle and the number at an entry's right end (empty: none shown).
struct EntryCount {
    std::string subtitle;
    std::string count;
    friend bool operator==(const EntryCount&, const EntryCount&) = default;
};

// What the overlay menu shows on opening, read afresh from the navigation state and
// the database.
struct NavOverlayCounts {
    EntryCount recipes;   // entry 2
    EntryCount favorites; // entry 3
    bool hasFavorites = false;
    std::int64_t favoriteRecipeListAmount = 0;
    EntryCount chefs;    // entry 4 (no count)
    EntryCount planner;  // entry 7
    EntryCount shopping; // entry 8
};

EntryCount recipesEntryCount(const NavigationState& state);
EntryCount chefsEntryCount(const NavigationState& state);
EntryCount favoritesEntryCount(std::int64_t favorites);
// r planner recipes and o own entries of the user's.
EntryCount plannerEntryCount(std::int64_t recipes, std::int64_t ownEntries);
// n shopping items.
EntryCount shoppingEntryCount(std::int64_t items);

// The entries still to buy, ordered by ingredient, then title_add, then unit.
std::vector<ShoppingItemKey> readShoppingRows(const Database& db);

// Four queries: favourites, planner recipes, own entries, shopping rows. Without a
// database every count is 0.
NavOverlayCounts readNavOverlayCounts(const NavigationState& state, const Database* db);

} // namespace olv
