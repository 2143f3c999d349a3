#pragma once

#include <optional>
#include <string_view>

namespace olv {

// A calendar day in the local time zone.
struct LocalDate {
    int year = 1970;
    int month = 1;
    int day = 1;
    friend bool operator==(const LocalDate&, const LocalDate&) = default;
};

// "YYYY-MM-DD" with a real month and day; none otherwise.
std::optional<LocalDate> parseLocalDate(std::string_view text);
LocalDate todayLocal();

} // namespace olv
