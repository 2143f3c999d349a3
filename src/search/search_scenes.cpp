/*
 * Hands the scene manager a factory for each of the three search scenes, so a scene object is made
 * only when its factory is called.
 */
#include "search/search_scenes.h"

#include "search/calculation/search_calculation.h"
#include "search/scenes/R1_suche.h"
#include "search/scenes/R2_rezepteliste.h"
#include "search/scenes/R5_kochpatenliste.h"
#include "shell/app.h"

#include <memory>

namespace olv {

void registerSearchScenes(App& app)
{
    // One query layer for the run: its search pattern outlives the search scene.
    auto searchcalculation = std::make_shared<SearchCalculation>(app.olvDataBase(), app.navigationState());
    // The lambda's copy of the shared_ptr keeps the query layer alive after this function returns.
    // app is held by reference and must outlive the registered factories.
    app.scenes().registerScene("R1_suche", [&app, searchcalculation](const std::string& name) {
        return std::make_unique<R1_suche>(app, name, searchcalculation);
    });
    app.scenes().registerScene("R2_rezepteliste",
                               [&app](const std::string&) { return std::make_unique<R2_rezepteliste>(app); });
    app.scenes().registerScene("R5_kochpatenliste",
                               [&app](const std::string&) { return std::make_unique<R5_kochpatenliste>(app); });
}

} // namespace olv
