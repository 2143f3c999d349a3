#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace olv {

// The ingredient of a free-text entry of the user's: its shown title is its `title_add`.
inline constexpr std::int64_t freeTextIngredient = 9999;

// What decides whether two ingredient entries are one shopping item. A NULL column
// reads as no value and equals only another NULL.
struct ShoppingItemKey {
    std::optional<std::int64_t> ingredient;
    std::string titleAdd; // NULL reads as ''
    std::optional<std::int64_t> unit;
};

// Whether two neighbouring rows are one shopping item: with the first row's
// ingredient not 9999, the same ingredient and the same unit; with 9999 (free text),
// the same `title_add` and the same unit, whatever the second row's ingredient is.
bool sameShoppingItem(const ShoppingItemKey& first, const ShoppingItemKey& second);

// The number of shopping items of rows in the order given: every neighbouring pair
// that is one item by sameShoppingItem counts once. Only neighbours are compared.
int countShoppingItems(const std::vector<ShoppingItemKey>& rows);

} // namespace olv
