#pragma once

#include "shell/database/database.h"

namespace olv {

// A downloaded file starts from the user state of a file as it ships, so that only
// the user's own state is carried into it and nothing the server set comes along.
// Each is false when a statement fails.

// Asked before the download migration: whether the file brings one of the line
// columns of the planner. Where the migration adds them all, every line holds
// their defaults and the lines need no clearing.
bool bringsPlannerLineColumns(const Database& downloaded);
// After the download migration: no recipe on the planner, each recipe's portions
// as it ships (its `persons`), no line on the planner, to buy or scaled for it
// (checked only when `linesMayHoldState`), and no own entry (recipe 0).
bool clearPlannerState(const Database& downloaded, bool linesMayHoldState);
// After `fresh` is added: no recipe marked fresh.
bool clearFreshMarks(const Database& downloaded);
// After `favorite` is added: no favourite.
bool clearFavorites(const Database& downloaded);

} // namespace olv
