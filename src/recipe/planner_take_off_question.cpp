#include "recipe/planner_take_off_question.h"

#include "shell/app.h"

namespace olv {

void askTakeOffPlanner(App& app, std::function<void()> onYes)
{
    Alerts* alerts = app.platform().alerts();
    if (alerts == nullptr) {
        return; // without an alert there is no asking, so the recipe stays
    }
    constexpr int yesButton = 2;
    alerts->show(AlertRequest{
        .title = "Planer",
        .message = "Rezept tatsächlich vom Planer entfernen?",
        .buttons = {"Nein", "Ja"},
        .onComplete =
            [appAlive = app.appOwner().token(), onYes = std::move(onYes)](int button) {
                if (button == yesButton && !appAlive.expired()) {
                    onYes();
                }
            },
    });
}

} // namespace olv
