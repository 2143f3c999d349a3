#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace olv {

// The number that makes up the whole of `text`; none for anything else.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace olv
