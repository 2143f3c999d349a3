#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace olv {

// The state of one search slot of the search scene.
enum class SlotState : int { deactivated = 1, open = 2, chosen = 3, fixed = 4 };

// One row of searchButtonParams: slots 1 to 3 hold an ingredient uid, slot 4 a
// category uid; 0 means the slot holds nothing.
struct SearchSlot {
    SlotState state = SlotState::open;
    std::int64_t uid = 0;
    std::string label;

    friend bool operator==(const SearchSlot&, const SearchSlot&) = default;
};

using SearchButtonParams = std::array<SearchSlot, 4>;

// The four slots as a fresh search shows them.
inline SearchButtonParams initialSearchButtonParams()
{
    return {{
        {SlotState::open, 0, "Erste Zutat auswählen"},
        {SlotState::deactivated, 0, "Zweite Zutat"},
        {SlotState::deactivated, 0, "Dritte Zutat"},
        {SlotState::open, 0, "auswählen"},
    }};
}

// An ingredient the chooser offers: its uid and its plural title.
struct IngredientChoice {
    std::int64_t uid = 0;
    std::string title_pl;

    friend bool operator==(const IngredientChoice&, const IngredientChoice&) = default;
};

// A recipe category the chooser offers.
struct CategoryChoice {
    std::int64_t uid = 0;
    std::string title;

    friend bool operator==(const CategoryChoice&, const CategoryChoice&) = default;
};

} // namespace olv
