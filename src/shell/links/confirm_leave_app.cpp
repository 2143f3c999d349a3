/*
 * Opens an address outside the app, directly or from the callback of an alert, depending on the
 * platform.
 */
#include "shell/links/confirm_leave_app.h"

#include "shell/app.h"

namespace olv {

void confirmLeaveApp(App& app, const std::string& url, std::string_view title, std::string_view message)
{
    Platform& platform = app.platform();
    Alerts* alerts = platform.alerts();
    if (!app.device().isiOS) {
        platform.urlOpener().open(url);
        return;
    }
    if (alerts == nullptr) {
        return; // without an alert there is no asking, so nothing opens
    }
    alerts->show(AlertRequest{
        .title = std::string(title),
        .message = std::string(message),
        .buttons = {std::string(leaveAppNoButton), std::string(leaveAppYesButton)},
        .onComplete =
            [&platform, url, alive = app.appOwner().token()](int button) {
                // Buttons count from 1 in the order given, so 2 is leaveAppYesButton. The token is
                // tested before `platform` is used, since that is held only by reference.
                if (button == 2 && !alive.expired()) {
                    platform.urlOpener().open(url);
                }
            },
    });
}

} // namespace olv
