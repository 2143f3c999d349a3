#pragma once

#include <string_view>

namespace olv {

// A pair of objects the app draws over each other on purpose. An object is named
// by its text or by its image file; a text that leaves its box pairs with "the
// screen" or "its clip". A name matches a pattern that it contains; the empty
// pattern matches every name and "#" a name of digits only. An empty scene
// matches every scene.
struct IntendedOverlap {
    std::string_view scene;
    std::string_view first;
    std::string_view second;
    std::string_view reason;
};

// Whether the two named objects may overlap on the scene, in either order.
bool isIntendedOverlap(std::string_view scene, std::string_view a, std::string_view b);

} // namespace olv
