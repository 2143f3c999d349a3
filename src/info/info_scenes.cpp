/*
 * Registers a factory for each information scene under the name by which scene switches ask for
 * it, so nothing but the shared image layer is built here. The factories capture the App by
 * reference, so it must outlive them.
 */
#include "info/info_scenes.h"

#include "info/M10_impressum.h"
#include "info/M11_zierpokal.h"
#include "info/M1_mehrstart.h"
#include "info/M2_zahlen.h"
#include "info/M3_gruende.h"
#include "info/M4_folgen.h"
#include "info/M5_initiative.h"
#include "info/M8_ueberdieseapp.h"
#include "info/M9_kochpaten.h"
#include "shell/app.h"

namespace olv {
namespace {

// The factory ignores the name it is handed, so SceneClass must be constructible from the App
// alone.
template <typename SceneClass>
void registerInfoScene(App& app, const std::string& name)
{
    app.scenes().registerScene(name, [&app](const std::string&) { return std::make_unique<SceneClass>(app); });
}

template <typename SceneClass>
void registerImageLayerScene(App& app, const std::string& name, const std::shared_ptr<InfoImageLayer>& layer)
{
    // The layer is captured by value: `layer` refers to a local of registerInfoScenes that is gone
    // once that function returns, so a reference would dangle.
    app.scenes().registerScene(name, [&app, layer](const std::string&) {
        return std::make_unique<SceneClass>(app, layer);
    });
}

} // namespace

void registerInfoScenes(App& app)
{
    // One image layer for the campaign pages of this App, as long as their factories.
    auto imageLayer = std::make_shared<InfoImageLayer>(app);
    registerInfoScene<M1_mehrstart>(app, "M1_mehrstart");
    registerImageLayerScene<M2_zahlen>(app, "M2_zahlen", imageLayer);
    registerImageLayerScene<M3_gruende>(app, "M3_gruende", imageLayer);
    registerImageLayerScene<M4_folgen>(app, "M4_folgen", imageLayer);
    registerInfoScene<M5_initiative>(app, "M5_initiative");
    registerInfoScene<M8_ueberdieseapp>(app, "M8_ueberdieseapp");
    registerInfoScene<M9_kochpaten>(app, "M9_kochpaten");
    registerInfoScene<M10_impressum>(app, "M10_impressum");
    registerInfoScene<M11_zierpokal>(app, "M11_zierpokal");
}

} // namespace olv
