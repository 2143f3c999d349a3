/*
 * Builds its page content from the app settings at the time content() is called, and hands no
 * image layer to the base class.
 */
#include "info/M5_initiative.h"

#include "info/content/info_contents.h"
#include "shell/app.h"

namespace olv {
namespace {

SceneOptions pageOptions(std::string sceneName)
{
    return infoPageOptions("Olvenar!", std::move(sceneName));
}

} // namespace

M5_initiative::M5_initiative(App& app) : InfoBuilderScene(app, pageOptions(app.scenes().activeSceneName())) {}

InfoPageContent M5_initiative::content() const
{
    return initiativeContent(app_.settings());
}

} // namespace olv
