/*
 * Registers the five planner scenes with the app, each under a name equal to its class name. Every
 * factory makes a new scene on each call and ignores the string it is given.
 */
#include "planner/planner_scenes.h"

#include "planner/P1_planer.h"
#include "planner/P2_zutaten.h"
#include "planner/P3_mengeeinheit.h"
#include "planner/P4_einkauf.h"
#include "planner/P5_sortierung.h"
#include "shell/app.h"

namespace olv {

void registerPlannerScenes(App& app)
{
    // The factories hold the app by reference, so it must outlive every call to them.
    app.scenes().registerScene("P1_planer", [&app](const std::string&) { return std::make_unique<P1_planer>(app); });
    app.scenes().registerScene("P2_zutaten", [&app](const std::string&) { return std::make_unique<P2_zutaten>(app); });
    app.scenes().registerScene("P3_mengeeinheit",
                               [&app](const std::string&) { return std::make_unique<P3_mengeeinheit>(app); });
    app.scenes().registerScene("P4_einkauf",
                               [&app](const std::string&) { return std::make_unique<P4_einkauf>(app); });
    app.scenes().registerScene("P5_sortierung",
                               [&app](const std::string&) { return std::make_unique<P5_sortierung>(app); });
}

} // namespace olv
