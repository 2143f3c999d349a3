#pragma once

#include <functional>

namespace olv {

class App;

// The question before a recipe with struck entries leaves the planner: "Planer" /
// "Rezept tatsächlich vom Planer entfernen?" with "Nein" and "Ja". `onYes` runs
// only on "Ja" and only while the app lives; it may come after the asking scene is
// gone, so it must check its own. Without alerts nothing is asked and nothing runs.
void askTakeOffPlanner(App& app, std::function<void()> onYes);

} // namespace olv
