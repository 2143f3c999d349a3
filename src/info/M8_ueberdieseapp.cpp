/*
 * Passes the app settings and the device's Android flag to the content function, so the store
 * texts and the store link are chosen there, not here.
 */
#include "info/M8_ueberdieseapp.h"

#include "info/content/info_contents.h"
#include "shell/app.h"

namespace olv {
namespace {

SceneOptions pageOptions(std::string sceneName)
{
    return infoPageOptions("Über diese App", std::move(sceneName));
}

} // namespace

M8_ueberdieseapp::M8_ueberdieseapp(App& app) : InfoBuilderScene(app, pageOptions(app.scenes().activeSceneName())) {}

InfoPageContent M8_ueberdieseapp::content() const
{
    return ueberDieseAppContent(app_.settings(), app_.device().isAndroid);
}

} // namespace olv
