/*
 * Holds the dated rows of the prize banner and finds the one in force on a given day by walking
 * them in date order and keeping the last that has begun.
 */
#include "search/page/price_banner_schedule.h"

#include "shell/design/design_tokens.h"

#include <string>

namespace olv {

const std::array<PriceBannerRow, 3>& priceBannerSchedule()
{
    static const std::array<PriceBannerRow, 3> schedule{{
        {"20160701", true, {"BIS ZUM", "30.09.", "BEWERBEN"},
         {"Bis zum 30.09.2016 bewerben", "und Idee oder Projekt einreichen"}, DesignTokens::Green100dark20},
        {"20160915", true, {"BIS ZUM", "30.09.", "BEWERBEN"},
         {"Nur noch bis zum 30.09.2016", "Jetzt Idee oder Projekt einreichen"}, DesignTokens::Orange100},
        {"20161001", false, {}, {}, {}},
    }};
    return schedule;
}

std::optional<PriceBannerRow> shownPriceBannerRow(const LocalDate& today)
{
    const std::string todayText = eightDigitDate(today);
    std::optional<PriceBannerRow> current;
    for (const PriceBannerRow& row : priceBannerSchedule()) {
        // Year first and zero-padded, the texts sort like dates. On 20160920 the first two rows
        // match and the second stays; on 20160630 none does and the result is empty.
        if (row.fromDate <= todayText) {
            current = row;
        }
    }
    // A row that hides the banner still has to win the loop, so that it ends the rows before it.
    if (current && !current->showBanner) {
        return std::nullopt;
    }
    return current;
}

} // namespace olv
