/*
 * Pins the day on which zierpokalPhase changes, with 30 September 2016 still in phase 1 and 1
 * October in phase 2, and the date key's form.
 */
#include "info/zierpokal_phase.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

TEST(ZierpokalPhase, TheCallRunsUntilTheThirtiethOfSeptember2016)
{
    struct Case {
        LocalDate date;
        int phase;
    };
    const Case cases[] = {
        {{2015, 12, 31}, 1}, {{2016, 6, 30}, 1}, {{2016, 7, 1}, 1},  {{2016, 9, 30}, 1},
        {{2016, 10, 1}, 2},  {{2016, 12, 31}, 2}, {{2026, 3, 14}, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zierpokalPhase(c.date), c.phase) << dateKey(c.date);
    }
    // Month and day are padded to two digits.
    EXPECT_EQ(dateKey({2016, 7, 1}), "20160701");
}

} // namespace
} // namespace olv
