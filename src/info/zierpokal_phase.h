#pragma once

#include "platform/loop/local_date.h"

#include <string>

namespace olv {

// A date as eight digits, year, month and day ("20161001"), so that the text order
// is the date order.
std::string dateKey(const LocalDate& date);

// The prize page's phase on a day: 1 (the call for entries, also before it began)
// until 30 September 2016, 2 from 1 October 2016 on.
int zierpokalPhase(const LocalDate& today);

} // namespace olv
