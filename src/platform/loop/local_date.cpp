/*
 * Turns calendar days into text and back, and reads today's date from the system clock. Parsing
 * checks the shape, then the digits, then the calendar, so a date that gets through is a real day.
 * The two formatters do no such check on the date they are given.
 */
#include "platform/loop/local_date.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace olv {

namespace {

// Accepts nothing but the characters 0 to 9, so a sign or a space fails. An empty text gives 0,
// and there is no overflow check: the callers here pass four characters at most.
std::optional<int> digits(std::string_view text)
{
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

std::optional<LocalDate> parseLocalDate(std::string_view text)
{
    // The length is tested first, so the indexing and the substr calls below stay in range.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto year = digits(text.substr(0, 4));
    const auto month = digits(text.substr(5, 2));
    const auto day = digits(text.substr(8, 2));
    if (!year || !month || !day) {
        return std::nullopt;
    }
    const std::chrono::year_month_day ymd{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                                          std::chrono::day{static_cast<unsigned>(*day)}};
    // Catches days past the end of their month: 2023-02-29 fails, 2024-02-29 passes.
    if (!ymd.ok()) {
        return std::nullopt;
    }
    return LocalDate{*year, *month, *day};
}

LocalDate todayLocal()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0.
    return LocalDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string eightDigitDate(const LocalDate& date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
    return text;
}

std::string dayOfYearText(const LocalDate& date)
{
    using namespace std::chrono;
    const year_month_day ymd{year{date.year}, month{static_cast<unsigned>(date.month)},
                             day{static_cast<unsigned>(date.day)}};
    const year_month_day newYear{year{date.year}, January, day{1}};
    // The difference counts from 0, hence the 1: February 1 is 31 days after January 1 and gives
    // "032".
    const auto days = (sys_days{ymd} - sys_days{newYear}).count() + 1;
    char text[12]; // room for any int, though a day of the year has three digits
    std::snprintf(text, sizeof text, "%03d", static_cast<int>(days));
    return text;
}

} // namespace olv
