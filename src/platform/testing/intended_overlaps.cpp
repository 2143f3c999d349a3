/*
 * Decides whether two named objects may overlap by trying the pair against a fixed table; one
 * fitting entry is enough. The reason in an entry is for the reader and plays no part in the
 * matching.
 */
#include "platform/testing/intended_overlaps.h"

#include <algorithm>
#include <cctype>

namespace olv {

namespace {

constexpr IntendedOverlap intendedOverlaps[] = {
    {"", "     ", "",
     "a storage line or a recipe step opens with blanks, and its icon or its number stands in them"},
    {"", "", "images/shadow_top_10", "pages and lists scroll under the navigation bar's shadow"},
    {"T_titel", "", "startbild_",
     "the claim lines lie on their own bands on the picture's edge, and the last claim line's box reaches into the "
     "picture's top margin above its letters"},
    {"G2_regelndetail", "#", "",
     "the rule's big number: its tall line box reaches under the bar's shadow and beside the first lines of the "
     "rule, its glyph leaves them free"},
    {"P3_mengeeinheit", "", "images/shadow_",
     "the drums' entries turn under the shadows at the drums' ends"},
    {"P3_mengeeinheit", "", "images/icon_einkauf_erledigt",
     "the drums run on under the bottom area and its icon"},
    {"P3_mengeeinheit", "", "the screen", "the drums run on under the bottom area and off the screen"},
};

bool names(std::string_view name, std::string_view pattern)
{
    // The whole name must be digits: "12" passes, "12." and the empty name do not. The cast is
    // needed because isdigit is undefined for negative char values, as bytes outside ASCII can be.
    if (pattern == "#") {
        return !name.empty() &&
               std::all_of(name.begin(), name.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    }
    return pattern.empty() || name.find(pattern) != std::string_view::npos;
}

bool matches(const IntendedOverlap& o, std::string_view scene, std::string_view a, std::string_view b)
{
    // The scene must be equal, not merely contain the pattern.
    if (!o.scene.empty() && o.scene != scene) {
        return false;
    }
    // One order must fit as a whole: "7" and "images/shadow_top_10" fit the second entry whichever
    // comes first.
    return (names(a, o.first) && names(b, o.second)) || (names(b, o.first) && names(a, o.second));
}

} // namespace

bool isIntendedOverlap(std::string_view scene, std::string_view a, std::string_view b)
{
    return std::any_of(std::begin(intendedOverlaps), std::end(intendedOverlaps),
                       [&](const IntendedOverlap& o) { return matches(o, scene, a, b); });
}

} // namespace olv
