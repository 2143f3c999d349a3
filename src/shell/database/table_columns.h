#pragma once

#include "shell/database/database.h"

#include <string_view>

namespace olv {

// True when `table` has a column named `column` (asked of pragma_table_info, so a
// missing table or column is an answer, not an error).
bool tableHasColumn(const Database& db, std::string_view table, std::string_view column);

} // namespace olv
