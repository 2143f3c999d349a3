#pragma once

#include "shell/database/database.h"

#include <cstdint>
#include <string>
#include <vector>

namespace olv {

// One chef (row of olvapp_mentor) as the chef lists read it.
struct MentorRow {
    std::int64_t uid = 0;
    std::string firstname; // the column `name`
    std::string lastname;
    std::string description; // whole
    std::int64_t amount = 0; // `recipes_amount`, as stored
};

// Every chef by last name; equal last names keep the table's own order (rowid).
std::vector<MentorRow> readMentorRows(const Database& db);

// The uids of a chef's recipes ordered by title (ties by uid).
std::vector<int> readMentorRecipeUids(const Database& db, std::int64_t mentorUid);

} // namespace olv
