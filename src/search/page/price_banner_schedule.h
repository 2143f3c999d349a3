#pragma once

#include "platform/loop/local_date.h"
#include "shell/design/color_token.h"

#include <array>
#include <optional>
#include <string_view>

namespace olv {

// One row of the prize banner's schedule: from its date on (an eight-digit text
// "YYYYMMDD") the banner shows or not, with these texts and this button colour.
struct PriceBannerRow {
    std::string_view fromDate;
    bool showBanner = false;
    std::array<std::string_view, 3> starText;
    std::array<std::string_view, 2> buttonText;
    ColorToken buttonColor;
};

// priceBannerSchedule: in date order.
const std::array<PriceBannerRow, 3>& priceBannerSchedule();

// The row the banner shows today: the last row whose date is not after today's
// (compared as eight-digit texts), when that row shows the banner.
std::optional<PriceBannerRow> shownPriceBannerRow(const LocalDate& today);

} // namespace olv
