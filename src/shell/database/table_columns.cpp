#include "shell/database/table_columns.h"

namespace olv {

bool tableHasColumn(const Database& db, std::string_view table, std::string_view column)
{
    return db.count("SELECT COUNT(*) FROM pragma_table_info(?) WHERE name = ?", {table, column}) == 1;
}

} // namespace olv
