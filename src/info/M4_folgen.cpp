/*
 * Gives the shared page builder its heading and a fixed content, and passes the image layer on,
 * taking the scene name from whichever scene is active at construction.
 */
#include "info/M4_folgen.h"

#include "info/content/info_contents.h"
#include "shell/app.h"

namespace olv {
namespace {

SceneOptions pageOptions(std::string sceneName)
{
    return infoPageOptions("Die Folgen", std::move(sceneName));
}

} // namespace

M4_folgen::M4_folgen(App& app, std::shared_ptr<InfoImageLayer> imageLayer)
    : InfoBuilderScene(app, pageOptions(app.scenes().activeSceneName()), std::move(imageLayer))
{
}

InfoPageContent M4_folgen::content() const
{
    return folgenContent();
}

} // namespace olv
