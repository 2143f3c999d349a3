/*
 * Saves and restores list scroll offsets in the navigation state's scrollMemoDist map, with 0
 * standing for nothing to restore.
 */
#include "shell/touch/scroll_memo.h"

#include <cmath>

namespace olv {

void storeScrollMemo(NavigationState& state, const std::string& key, float offset)
{
    const auto it = state.scrollMemoDist.find(key);
    // find, unlike operator[], does not create a missing key. A NaN or infinite offset leaves the
    // earlier value in place.
    if (it == state.scrollMemoDist.end() || !std::isfinite(offset)) {
        return;
    }
    // Floor goes towards minus infinity: 12.7 is stored as 12 and -3.2 as -4. An offset of 0.6
    // becomes 0 and so is not restored later.
    it->second = std::floor(static_cast<double>(offset));
}

void storeScrollMemo(NavigationState& state, const std::string& key, const ScrollView& list)
{
    storeScrollMemo(state, key, list.contentOffset());
}

std::optional<float> storedScrollMemo(const NavigationState& state, const std::string& key)
{
    const auto it = state.scrollMemoDist.find(key);
    if (it == state.scrollMemoDist.end() || it->second == 0.0) {
        return std::nullopt;
    }
    return static_cast<float>(it->second);
}

bool restoreScrollMemo(const NavigationState& state, const std::string& key, ScrollView& list)
{
    const std::optional<float> offset = storedScrollMemo(state, key);
    if (!offset) {
        return false;
    }
    list.setContentOffset(*offset);
    return true;
}

} // namespace olv
