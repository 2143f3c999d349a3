/*
 * Logs every failed write and shows at most one alert at a time, with shown_ closed from the
 * request until the button's callback.
 */
#include "shell/alerts/unstored_change_alert.h"

#include <cstdio>
#include <string>

namespace olv {

void UnstoredChangeAlert::show()
{
    std::fprintf(stderr, "olvapp: a change could not be stored\n");
    Alerts* alerts = platform_.alerts();
    if (alerts == nullptr || shown_) {
        return; // a platform without alerts has the log line only
    }
    // Set before show(), so that a callback arriving during that call is not overwritten.
    shown_ = true;
    alerts->show(AlertRequest{
        .title = std::string(unstoredChangeAlertTitle),
        .message = std::string(unstoredChangeAlertMessage),
        .buttons = {std::string(unstoredChangeAlertButton)},
        .onComplete =
            [this, alive = owner_.token()](int) {
                if (!alive.expired()) {
                    shown_ = false;
                }
            },
    });
}

} // namespace olv
