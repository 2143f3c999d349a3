/*
 * Supplies an information page's title and content to its base class. Each content() call reads
 * the local date again, so the phase is not stored between calls.
 */
#include "info/M11_zierpokal.h"

#include "info/content/info_contents.h"
#include "info/zierpokal_phase.h"
#include "shell/app.h"

namespace olv {
namespace {

SceneOptions pageOptions(std::string sceneName)
{
    return infoPageOptions("Zierpokal", std::move(sceneName));
}

} // namespace

M11_zierpokal::M11_zierpokal(App& app) : InfoBuilderScene(app, pageOptions(app.scenes().activeSceneName())) {}

InfoPageContent M11_zierpokal::content() const
{
    return zierpokalContent(app_.settings(), zierpokalPhase(app_.platform().localDate()));
}

} // namespace olv
