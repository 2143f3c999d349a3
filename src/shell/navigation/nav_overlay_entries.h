#pragma once

#include <array>
#include <string_view>

namespace olv {

enum class NavOverlayRowKind { divider, entry };

// One row of the overlay menu, numbered from 1 in the order shown.
struct NavOverlayEntry {
    int number = 0;
    NavOverlayRowKind kind = NavOverlayRowKind::entry;
    std::string_view title;
    std::string_view icon;        // file in images/ (imagestablet/ on tablets); empty for dividers and entry 5
    std::string_view subtitle;    // fixed subtitle; empty where the menu sets it on opening
    std::string_view targetScene; // empty: a divider, or entry 5, which starts the update
    bool hasCount = false;
    bool hasLine = false;
};

inline constexpr std::array<NavOverlayEntry, 12> navOverlayEntries{{
    {1, NavOverlayRowKind::divider, "Zubereiten"},
    {2, NavOverlayRowKind::entry, "Rezepte", "icon_navoverlay_rezepte.png", "", "R1_suche", true, true},
    {3, NavOverlayRowKind::entry, "Merkliste", "icon_navoverlay_merkliste.png", "", "R6_merkliste", true, true},
    {4, NavOverlayRowKind::entry, "Kochpaten", "icon_navoverlay_kochpaten.png", "", "R5_kochpatenliste", false,
     true},
    {5, NavOverlayRowKind::entry, "Aktualisierung", "", "Rezepte auf dem neuesten Stand", "", false, false},
    {6, NavOverlayRowKind::divider, "Planen"},
    {7, NavOverlayRowKind::entry, "Planerliste", "icon_navoverlay_planerliste.png", "", "P1_planer", true, true},
    {8, NavOverlayRowKind::entry, "Einkaufsliste", "icon_navoverlay_einkaufsliste.png", "", "P4_einkauf", true,
     false},
    {9, NavOverlayRowKind::divider, "Wissen"},
    {10, NavOverlayRowKind::entry, "Lexikon", "icon_navoverlay_lexikon.png", "Tipps zu Lagerung und Haltbarkeit",
     "L1_lexikonstart", false, true},
    {11, NavOverlayRowKind::entry, "Goldene Regeln", "icon_navoverlay_goldeneregeln.png",
     "Lebensmittelabfälle vermeiden", "G1_regelnstart", false, true},
    {12, NavOverlayRowKind::entry, "Mehr", "icon_navoverlay_mehr.png", "über die Initiative und diese App",
     "M1_mehrstart", false, true},
}};

// The entry 2's count area opens the result list rather than the search.
inline constexpr std::string_view navOverlayCountAreaTarget = "R2_rezepteliste";

} // namespace olv
