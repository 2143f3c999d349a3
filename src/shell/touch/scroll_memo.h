#pragma once

#include "platform/widgets/scroll_view.h"
#include "shell/navigation/navigation_state.h"

#include <optional>
#include <string>

namespace olv {

// A list remembers its scroll offset under its screen's key of scrollMemoDist.

// Stores `offset` (the list's content offset, as the list view reports it) rounded
// down to a whole unit, but only when the key exists: a screen whose key is missing
// stores nothing.
void storeScrollMemo(NavigationState& state, const std::string& key, float offset);
void storeScrollMemo(NavigationState& state, const std::string& key, const ScrollView& list);

// The stored offset to go back to: none when it is 0 or the key is missing.
std::optional<float> storedScrollMemo(const NavigationState& state, const std::string& key);

// Jumps the list to the stored offset at once, without animation, when there is
// one; true when it jumped. The screen decides when the conditions for it hold.
bool restoreScrollMemo(const NavigationState& state, const std::string& key, ScrollView& list);

} // namespace olv
