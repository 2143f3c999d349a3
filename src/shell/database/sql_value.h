#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace olv {

// One value bound to a `?` of a statement: NULL, a whole number, a real or a text.
// Text always travels this way, never spliced into the SQL.
class SqlValue {
public:
    using Storage = std::variant<std::monostate, std::int64_t, double, std::string>;

    SqlValue() = default;
    SqlValue(std::nullptr_t) {}
    SqlValue(int value) : value_(std::int64_t{value}) {}
    SqlValue(std::int64_t value) : value_(value) {}
    SqlValue(double value) : value_(value) {}
    SqlValue(std::string value) : value_(std::move(value)) {}
    SqlValue(std::string_view value) : value_(std::string(value)) {}
    SqlValue(const char* value) : value_(std::string(value)) {}

    const Storage& storage() const { return value_; }

private:
    Storage value_;
};

} // namespace olv
