#pragma once

#include "platform/testing/headless_host.h"
#include "shell/alerts/unstored_change_alert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace olv::testing {

// A failed write shows exactly one "Nicht gespeichert" alert, and its one button closes it.
inline void expectOneUnstoredChangeAlertClosedByOk(HeadlessHost& host)
{
    const AlertRequest* alert = host.platform().alerts()->current();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title, unstoredChangeAlertTitle);
    EXPECT_EQ(alert->message, unstoredChangeAlertMessage);
    EXPECT_EQ(alert->buttons, std::vector<std::string>{std::string(unstoredChangeAlertButton)});
    ASSERT_TRUE(host.pressAlert(1));
    EXPECT_EQ(host.platform().alerts()->current(), nullptr); // one alert, not one a failure
}

} // namespace olv::testing
