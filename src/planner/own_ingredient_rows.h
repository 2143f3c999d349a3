#pragma once

#include "shell/database/database.h"
#include "shell/shopping/same_shopping_item.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace olv {


// One suggestion of a letter group.
struct IngredientSuggestion {
    std::int64_t uid = 0;
    std::string title_si;
    std::string title_pl;
};

// The nine letter groups, in order; a group's button shows its letters a blank apart.
inline constexpr std::array<std::string_view, 9> letterGroups{"ABC", "DEF", "GHI", "JKL", "MNO",
                                                              "PQR", "STU", "VW",  "XYZ"};
std::string letterGroupLabel(std::string_view letters);

// The suggested ingredients whose singular title begins with one of the letters (in
// either case, as LIKE folds A to Z), by title.
std::vector<IngredientSuggestion> readLetterGroup(const Database& db, std::string_view letters);

// What the adding scenes hand on in addIngred: the ingredient's uid and plural title,
// or 9999 and the text.
struct ChosenIngredient {
    std::int64_t ID = freeTextIngredient;
    std::string title;
};

// The typed text's ingredient: trailing blanks trimmed, the word table, then an
// exact match of the singular or plural title (A to Z in any case), else the one
// with the shortest singular title that begins so; else free text as typed. The
// text is bound, and LIKE's wildcards in it are taken literally.
ChosenIngredient chooseTypedIngredient(const Database& db, std::string_view typed);

} // namespace olv
