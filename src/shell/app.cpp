#include "shell/app.h"

#include "shell/navigation/scene_table.h"
#include "shell/scenes/placeholder_scene.h"

namespace olv {

App::App(AppServices services, DeviceFlags device, float statusBarHeight, const ChromeFactory& makeChrome)
    : services_(services), device_(device),
      design_(makeDesignTokens(device_, services_.stage.area(), statusBarHeight)),
      navBarLayout_(makeNavBarLayout(device_, design_, services_.stage.area().width)),
      navigationState_(services_.stage.area().width),
      sceneLayer_(services_.stage.root().insert(std::make_shared<Group>())), chrome_(makeChrome(*this)),
      sceneControl_(scenes_),
      navigation_(navigationState_, *chrome_, sceneControl_, services_.touches, services_.loop, navBarLayout_),
      backKey_(navigationState_, *chrome_, sceneControl_, services_.alerts, services_.events),
      scenes_(services_.loop, *sceneLayer_, services_.stage.area().width)
{
    registerScenes();
}

App::~App()
{
    sceneLayer_->removeSelf();
}

void App::registerHardwareKeyHandler()
{
    services_.events.addKeyListener([this, alive = owner_.token()](const KeyEvent& event) {
        return !alive.expired() && backKey_.onHardwareKey(event);
    });
}

// Every scene name starts as a placeholder; the app registers each real scene over
// its placeholder as the scene is written.
void App::registerScenes()
{
    for (const SceneEntry& entry : sceneTable()) {
        scenes_.registerScene(std::string(entry.name), [this](const std::string& name) {
            return std::make_unique<PlaceholderScene>(name, navigationState_, navigation_);
        });
    }
}

} // namespace olv
