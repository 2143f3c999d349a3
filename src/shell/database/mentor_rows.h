#pragma once

#include "shell/database/database.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace olv {

// One chef (mentorRow). Text columns that are NULL read as "".
struct MentorRow {
    std::int64_t uid = 0; // the value of olvapp_recipe.mentor for the chef's recipes
    std::string firstname;
    std::string lastname;
    std::string description; // cut to the length asked for, or whole
    std::int64_t nchars = 0;  // the description's full length in characters
    std::int64_t amount = 0;  // recipes_amount, as stored

    friend bool operator==(const MentorRow&, const MentorRow&) = default;
};

// Every chef, ordered by last name in the database's byte order (equal last names
// in the table's order). With `descriptionLength` each description is cut to that
// many characters; without, it is read whole.
std::vector<MentorRow> readMentorRows(const Database& db, std::optional<std::size_t> descriptionLength = {});

// The description a chefs list row shows for the record read with `descriptionLength`.
std::string shownDescription(const MentorRow& row, std::size_t descriptionLength);

// The uids of the chef's recipes, ordered by title.
std::vector<std::int64_t> mentorRecipeList(const Database& db, std::int64_t mentorUid);

} // namespace olv
