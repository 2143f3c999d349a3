/*
 * Checks the two text forms of a LocalDate with leap-year cases: 30 June 2016 is day
 * 31+29+31+30+31+30 = 182, and 31 December is day 366 in 2016 but 365 in 2015.
 */
#include "platform/loop/local_date.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

TEST(LocalDateTexts, EightDigitsAndDayOfTheYear)
{
    struct Case {
        LocalDate date;
        const char* eight;
        const char* day;
    };
    for (const Case& c : {Case{{2016, 1, 1}, "20160101", "001"}, Case{{2016, 6, 30}, "20160630", "182"},
                          Case{{2016, 12, 31}, "20161231", "366"}, Case{{2015, 12, 31}, "20151231", "365"},
                          Case{{2026, 3, 14}, "20260314", "073"}}) {
        EXPECT_EQ(eightDigitDate(c.date), c.eight);
        EXPECT_EQ(dayOfYearText(c.date), c.day);
    }
}

} // namespace
} // namespace olv
