#include "shell/update/untouched_user_state.h"

#include "shell/database/table_columns.h"

#include <string_view>

namespace olv {

// Each statement writes only the rows that do not hold the cleared value already: a
// column the migration has just added holds its default in every row, and writing
// it again would rewrite the whole table.

bool bringsPlannerLineColumns(const Database& downloaded)
{
    constexpr std::string_view entries = "olvapp_ingrediententry";
    return tableHasColumn(downloaded, entries, "amount_planner") || tableHasColumn(downloaded, entries, "onplanner") ||
           tableHasColumn(downloaded, entries, "buy");
}

bool clearPlannerState(const Database& downloaded, bool linesMayHoldState)
{
    const bool recipes = downloaded.execute("UPDATE olvapp_recipe SET onplanner = 0, portionen = persons "
                                            "WHERE onplanner IS NOT 0 OR portionen IS NOT persons");
    const bool lines =
        !linesMayHoldState ||
        downloaded.execute("UPDATE olvapp_ingrediententry SET amount_planner = 0, onplanner = 0, buy = 0 "
                           "WHERE amount_planner IS NOT 0 OR onplanner IS NOT 0 OR buy IS NOT 0");
    return recipes && lines && downloaded.execute("DELETE FROM olvapp_ingrediententry WHERE recipe = 0");
}

bool clearFreshMarks(const Database& downloaded)
{
    return downloaded.execute("UPDATE olvapp_recipe SET fresh = 0 WHERE fresh IS NOT 0");
}

bool clearFavorites(const Database& downloaded)
{
    return downloaded.execute("UPDATE olvapp_recipe SET favorite = 0 WHERE favorite IS NOT 0");
}

} // namespace olv
