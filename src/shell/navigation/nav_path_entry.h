#pragma once

#include <cstdint>
#include <string>

namespace olv {

// One element of the history stack: the scene that was left and the item it showed
// (a recipe uid, a rule number or a lexicon content id; 0 for a scene without one).
struct NavPathEntry {
    std::string sceneName;
    std::int64_t detailID = 0;

    friend bool operator==(const NavPathEntry&, const NavPathEntry&) = default;
};

} // namespace olv
