/*
 * Supplies an information page's title and content to its base class; the content is built from
 * the app's settings whenever content() is called.
 */
#include "info/M10_impressum.h"

#include "info/content/info_contents.h"
#include "shell/app.h"

namespace olv {
namespace {

SceneOptions pageOptions(std::string sceneName)
{
    return infoPageOptions("Herausgeber", std::move(sceneName));
}

} // namespace

M10_impressum::M10_impressum(App& app) : InfoBuilderScene(app, pageOptions(app.scenes().activeSceneName())) {}

InfoPageContent M10_impressum::content() const
{
    return impressumContent(app_.settings());
}

} // namespace olv
