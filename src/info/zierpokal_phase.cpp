/*
 * Finds the prize page's phase by comparing today's eight-digit key with each phase's first day.
 */
#include "info/zierpokal_phase.h"

#include <array>
#include <cstdio>

namespace olv {
namespace {

struct PrizePhase {
    int phase;
    const char* year;
    const char* month;
    const char* day;
};

constexpr std::array<PrizePhase, 2> phaseTable{{
    {1, "2016", "07", "01"},
    {2, "2016", "10", "01"},
}};

} // namespace

std::string dateKey(const LocalDate& date)
{
    std::array<char, 16> key{};
    std::snprintf(key.data(), key.size(), "%04d%02d%02d", date.year, date.month, date.day);
    return key.data();
}

int zierpokalPhase(const LocalDate& today)
{
    const std::string todayKey = dateKey(today);
    int phase = 1;
    // The last phase already begun wins, so the table must stay in ascending order. 20160930
    // reaches only the first entry and gives 1; 20161001 reaches both and gives 2.
    for (const PrizePhase& entry : phaseTable) {
        if (std::string(entry.year) + entry.month + entry.day <= todayKey) {
            phase = entry.phase;
        }
    }
    return phase;
}

} // namespace olv
