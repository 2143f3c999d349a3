#pragma once

#include "platform/display/shapes.h"
#include "platform/platform.h"
#include "shell/app.h"
#include "shell/update/recipe_database_update.h"

#include <functional>
#include <memory>

namespace olv {

// The app as start-up leaves it. Building it runs the start-up sequence once, in
// this order (the display defaults are those every display object starts with:
// anchored top-left, grey fill, on the renderer's white):
// - the white ground beneath every scene;
// - the App: device class, design tokens, navigation state, the chrome, the scenes;
// - an interrupted update undone, then the recipe database made ready, opened as
//   olvDataBase, counted and its fresh recipes listed;
// - the handler that closes the database on the application exit;
// - the update of the recipe database, with the one-shot timer of its automatic
//   check 13,000 ms later; overlay entry 5 starts it too;
// - the hidden tab bar with its first tab selected;
// - the areas' scenes registered over their placeholders;
// - the title scene, shown at once;
// - the translucent status bar with its coloured strip above everything;
// - the hardware-key handler, last.
//
// Without a documents folder the platform is asked to quit at once; with a database
// that cannot be used an alert says so and its button quits. Either way nothing
// after the database runs and no App is left.
class StartedApp {
public:
    // Registers the real scenes of the app's areas over their placeholders. The
    // shell cannot name them; main and the tests hand in the app's registration.
    using SceneRegistration = std::function<void(App&)>;

    StartedApp(Platform& platform, const App::ChromeFactory& makeChrome, AppSettings settings = {},
               const SceneRegistration& registerAreaScenes = {});
    ~StartedApp();
    StartedApp(const StartedApp&) = delete;
    StartedApp& operator=(const StartedApp&) = delete;

    // The running app; null when start-up ended in a quit.
    App* app() const { return app_.get(); }
    const RectPtr& whiteGround() const { return whiteGround_; }
    // Null when start-up ended in a quit.
    const RectPtr& statusBarStrip() const { return statusBarStrip_; }
    // Null when start-up ended in a quit or the platform shows no alerts.
    RecipeDatabaseUpdate* update() const { return update_.get(); }

private:
    // False when the app is to quit.
    bool openRecipeDatabase();
    void createRecipeDatabaseUpdate();
    void createStatusBarStrip();

    Platform& platform_;
    RectPtr whiteGround_;
    std::unique_ptr<App> app_;
    // After the App, whose state, database and overlay it uses: it goes first.
    std::unique_ptr<RecipeDatabaseUpdate> update_;
    RectPtr statusBarStrip_;
};

} // namespace olv
