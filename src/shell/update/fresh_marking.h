#pragma once

#include "shell/database/database.h"

#include <cstdint>
#include <vector>

namespace olv {

// The uids that only the downloaded file holds, ascending. Both lists are recipe
// uids in ascending order; an empty live list makes every downloaded uid new.
std::vector<std::int64_t> newRecipeUids(const std::vector<std::int64_t>& liveUids,
                                        const std::vector<std::int64_t>& downloadedUids);

// Marks as fresh ('1') every recipe of the downloaded file whose uid the live file
// lacks; every other recipe keeps the '0' the new column brings. False when the
// uids of either file cannot be read, so that a failed read never marks every
// recipe as new.
bool markFreshRecipes(const Database& live, const Database& downloaded);

} // namespace olv
