#include "search/search_scenes.h"

#include "search/scenes/R2_rezepteliste.h"
#include "search/scenes/R5_kochpatenliste.h"
#include "shell/app.h"

#include <memory>

namespace olv {

void registerSearchScenes(App& app)
{
    app.scenes().registerScene("R2_rezepteliste",
                               [&app](const std::string&) { return std::make_unique<R2_rezepteliste>(app); });
    app.scenes().registerScene("R5_kochpatenliste",
                               [&app](const std::string&) { return std::make_unique<R5_kochpatenliste>(app); });
}

} // namespace olv
