/*
 * Gives the tests one set of sample units, chosen so that singular and plural differ in some
 * ("Dose", "Dosen") and so that all four combinations of 0 and 1 in useunit and useamount occur.
 */
#pragma once

#include <cstdint>

namespace olv::testing {

// Units of the catalog, as the line texts read them.
struct EntryUnit {
    std::int64_t uid;
    const char* si;
    const char* pl;
    std::int64_t useunit;
    std::int64_t useamount;
};
inline constexpr EntryUnit gram{1, "g", "g", 1, 1};
inline constexpr EntryUnit piece{2, "Stück", "Stück", 1, 1};
inline constexpr EntryUnit kilo{3, "kg", "kg", 1, 1};
inline constexpr EntryUnit can{10, "Dose", "Dosen", 1, 1};
inline constexpr EntryUnit slice{11, "Scheibe", "Scheiben", 1, 1};
inline constexpr EntryUnit some{20, "etwas", "etwas", 1, 0};
inline constexpr EntryUnit none{60, "", "", 0, 1};
inline constexpr EntryUnit unstated{67, "ohne Angabe", "ohne Angabe", 0, 0};

} // namespace olv::testing
