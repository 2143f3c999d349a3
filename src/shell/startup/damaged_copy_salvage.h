#pragma once

#include "shell/database/database.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace olv {

// What a damaged documents copy gave to its replacement.
struct SalvagedUserState {
    bool carried = false; // something could be read and was stored in the replacement
    std::int64_t favorites = 0;
    std::int64_t plannerRecipes = 0;
    std::int64_t ownEntries = 0;
};

// Reads what the damaged copy at `damaged` still yields (favourites, planner
// recipes with their portions and lines, own entries; each part on its own, so that
// one unreadable table does not block the others) and carries it into `live`, the
// fresh copy of the shipped file, in one transaction. A planner recipe goes over
// only together with its lines, and a line only with its recipe: one without the
// other would leave the planner and the shopping list at odds. The counts are those
// the replacement holds afterwards.
SalvagedUserState salvageDamagedCopy(const std::filesystem::path& damaged, const Database& live);

// The alert that tells the user once, after the title scene, that the file was
// replaced and what was carried over.
inline constexpr const char* damagedCopyAlertTitle = "Rezeptdatenbank erneuert";
inline constexpr const char* damagedCopyAlertButton = "OK";
std::string damagedCopyAlertMessage(const SalvagedUserState& salvaged);

} // namespace olv
