/*
 * Puts the parts of a run together in dependency order and connects them to the platform's events.
 * The constructor registers the scene factories; the exit and key handlers are added by separate
 * calls. Platform listeners hold a token of owner_ and check it before they touch the App.
 */
#include "shell/app.h"

#include "shell/navigation/scene_table.h"
#include "shell/scenes/T_titel.h"
#include "shell/scenes/placeholder_scene.h"

namespace olv {

// The members are built in the order the class declares them. makeChrome runs when the state, the
// tokens and the bar's layout exist, but navigation_ and scenes_ do not. sceneControl_ takes
// scenes_ by reference before it is built, so nothing may call through it until the constructor's
// body.
App::App(Platform& platform, const ChromeFactory& makeChrome, AppSettings settings)
    : platform_(platform), settings_(std::move(settings)), unstoredChangeAlert_(platform),
      device_(deviceFlagsFor(platform.device())),
      design_(makeDesignTokens(device_, platform.contentArea(), platform.device().statusBarHeight)),
      navBarLayout_(makeNavBarLayout(device_, design_, platform.contentArea().width)),
      navigationState_(platform.contentArea().width),
      sceneLayer_(platform.stage().root().insert(std::make_shared<Group>())), chrome_(makeChrome(*this)),
      sceneControl_(scenes_),
      navigation_(navigationState_, *chrome_, sceneControl_, platform.touches(), platform.loop(), navBarLayout_),
      backKey_(navigationState_, *chrome_, sceneControl_, platform.events(), [&platform] { return platform.alerts(); }),
      scenes_(platform.loop(), *sceneLayer_, platform.contentArea().width)
{
    registerScenes();
}

App::~App()
{
    // The stage's root holds the layer too, so it has to be taken out explicitly.
    sceneLayer_->removeSelf();
}

void App::onApplicationExit(SystemEvent event)
{
    if (event == SystemEvent::applicationExit) {
        olvDataBase_.close();
    }
}

void App::registerApplicationExitHandler()
{
    platform_.events().addSystemListener([this, alive = owner_.token()](SystemEvent event) {
        if (!alive.expired()) {
            onApplicationExit(event);
        }
    });
}

void App::registerHardwareKeyHandler()
{
    platform_.events().addKeyListener([this, alive = owner_.token()](const KeyEvent& event) {
        // Once the App is gone the key counts as not handled, and backKey_ is not reached.
        return !alive.expired() && backKey_.onHardwareKey(event);
    });
}

void App::showNoticeAfterTitle()
{
    Alerts* alerts = platform_.alerts();
    // Without alerts the notice stays kept.
    if (!noticeAfterTitle_ || alerts == nullptr) {
        return;
    }
    alerts->show(std::move(*noticeAfterTitle_));
    // Moving out of the optional leaves it engaged; without the reset a second call would show an
    // emptied notice.
    noticeAfterTitle_.reset();
}

// Every scene name starts as a placeholder; the app registers each real scene over
// its placeholder as the scene is written.
void App::registerScenes()
{
    // This loop must run before the registrations below, or its placeholders would replace the
    // real scenes.
    for (const SceneEntry& entry : sceneTable()) {
        scenes_.registerScene(std::string(entry.name), [this](const std::string& name) {
            return std::make_unique<PlaceholderScene>(name, navigationState_, navigation_, sceneControl_);
        });
    }
    // The search scene drops the title scene once it has entered, if it is still loaded.
    scenes_.registerScene("R1_suche", [this](const std::string& name) {
        return std::make_unique<PlaceholderScene>(name, navigationState_, navigation_, sceneControl_,
                                                  std::vector<std::string>{"T_titel"});
    });
    scenes_.registerScene("T_titel", [this](const std::string&) { return std::make_unique<T_titel>(*this); });
}

} // namespace olv
