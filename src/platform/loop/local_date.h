#pragma once

#include <optional>
#include <string>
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

// "YYYYMMDD": eight digits that compare as texts in date order.
std::string eightDigitDate(const LocalDate& date);
// The day of the year as three digits, "001" to "366".
std::string dayOfYearText(const LocalDate& date);

} // namespace olv
