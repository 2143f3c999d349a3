#pragma once

#include "shell/database/database.h"
#include "shell/shopping/same_shopping_item.h"

#include <cstdint>
#include <vector>

namespace olv {

// buy 0 on every ingredient entry, of any recipe or the user's own, with the
// ingredient, title_add (bound) and unit of one of the keys. One transaction; true
// when it was stored.
[[nodiscard]] bool tickOffShoppingEntries(const Database& db, const std::vector<ShoppingItemKey>& keys);

// buy 0 on every ingredient entry whose ingredient belongs to the store category,
// listed or not; true when it was stored.
[[nodiscard]] bool tickOffShoppingCategory(const Database& db, std::int64_t categoryID);

} // namespace olv
