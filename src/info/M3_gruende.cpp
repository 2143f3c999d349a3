/*
 * Supplies the heading and the content of one information page; the scene name in its options is
 * the one active while the scene is constructed.
 */
#include "info/M3_gruende.h"

#include "info/content/info_contents.h"
#include "shell/app.h"

namespace olv {
namespace {

SceneOptions pageOptions(std::string sceneName)
{
    return infoPageOptions("Die Gründe", std::move(sceneName));
}

} // namespace

M3_gruende::M3_gruende(App& app, std::shared_ptr<InfoImageLayer> imageLayer)
    : InfoBuilderScene(app, pageOptions(app.scenes().activeSceneName()), std::move(imageLayer))
{
}

InfoPageContent M3_gruende::content() const
{
    return gruendeContent();
}

} // namespace olv
