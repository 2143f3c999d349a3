#include "shell/startup/start_up.h"

#include "shell/database/recipe_database_start.h"
#include "shell/database/recipe_queries.h"
#include "shell/navigation/fresh_recipes.h"
#include "shell/startup/damaged_copy_salvage.h"
#include "shell/startup/update_app_link.h"
#include "shell/update/database_swap.h"

#include <string>

namespace olv {
namespace {

RectPtr coverContentArea(Platform& platform)
{
    const ContentArea& area = platform.contentArea();
    auto ground = platform.stage().root().insert(std::make_shared<Rect>(area.width, area.height));
    ground->fill = white;
    return ground;
}

void showUnusableDatabaseAlert(Platform& platform)
{
    Alerts* alerts = platform.alerts();
    if (alerts == nullptr) {
        platform.events().requestQuit();
        return;
    }
    alerts->show(AlertRequest{
        .title = std::string(databaseUnusableAlertTitle),
        .message = std::string(databaseUnusableAlertMessage),
        .buttons = {std::string(databaseUnusableAlertButton)},
        .onComplete = [&platform](int) { platform.events().requestQuit(); },
    });
}

// What the damaged documents copy still holds goes into its replacement (when it
// could be kept aside); the user hears of it after the title scene.
void carryOverDamagedCopy(Platform& platform, App& app, bool kept)
{
    const auto damaged = platform.files().pathFor(damagedDatabaseName, Folder::documents);
    const SalvagedUserState salvaged =
        kept && damaged ? salvageDamagedCopy(*damaged, app.olvDataBase()) : SalvagedUserState{};
    app.keepNoticeForAfterTitle(AlertRequest{
        .title = damagedCopyAlertTitle,
        .message = damagedCopyAlertMessage(salvaged),
        .buttons = {damagedCopyAlertButton},
        .onComplete = [](int) {},
    });
}

} // namespace

StartedApp::StartedApp(Platform& platform, const App::ChromeFactory& makeChrome, AppSettings settings,
                       const SceneRegistration& registerAreaScenes)
    : platform_(platform), whiteGround_(coverContentArea(platform)),
      app_(std::make_unique<App>(platform, makeChrome, std::move(settings)))
{
    if (!openRecipeDatabase()) {
        app_.reset();
        return;
    }
    app_->registerApplicationExitHandler();
    createRecipeDatabaseUpdate();
    app_->chrome().createTabBar();
    app_->chrome().TabBarSetStart(1);
    if (registerAreaScenes) {
        registerAreaScenes(*app_);
    }
    app_->scenes().switchToScene("T_titel", SceneTransition::none, 0);
    createStatusBarStrip();
    app_->registerHardwareKeyHandler();
}

StartedApp::~StartedApp()
{
    if (app_) {
        // The entry's hook into the update goes before the update itself.
        app_->chrome().setStartUpdateByUser({});
    }
    update_.reset();
    app_.reset();
    if (statusBarStrip_) {
        statusBarStrip_->removeSelf();
    }
    whiteGround_->removeSelf();
}

bool StartedApp::openRecipeDatabase()
{
    // A database swap of the update that was cut short is undone first.
    recoverRecipeDatabase(platform_.files());
    RecipeDatabaseStart start = prepareRecipeDatabase(platform_.files());
    if (const auto* failure = std::get_if<RecipeDatabaseFailure>(&start)) {
        if (*failure == RecipeDatabaseFailure::noDocumentsPath) {
            platform_.events().requestQuit();
        } else {
            showUnusableDatabaseAlert(platform_);
        }
        return false;
    }
    auto& ready = std::get<ReadyRecipeDatabase>(start);
    app_->olvDataBase() = std::move(ready.olvDataBase);
    NavigationState& state = app_->navigationState();
    state.amountAvailRecipe = static_cast<int>(ready.amountAvailRecipe);
    storeFreshRecipeList(state, ready.fresh);
    // A copy of an earlier start was unusable and has been replaced.
    if (ready.replacedUnusableCopy && ready.firstCopy == CopyResult::targetPresent) {
        carryOverDamagedCopy(platform_, *app_, ready.keptDamagedCopy);
    }
    return true;
}

// The update runs on the App's state and database and reports in overlay entry 5;
// its own 13,000 ms timer and the entry's release start it. Start-up runs in one
// turn of the loop, so the timer counts from the moment the navigation was loaded.
void StartedApp::createRecipeDatabaseUpdate()
{
    Alerts* alerts = platform_.alerts();
    if (alerts == nullptr) {
        return; // a platform without alerts could not ask before an update
    }
    App& app = *app_;
    NavigationState& state = app.navigationState();
    update_ = std::make_unique<RecipeDatabaseUpdate>(
        UpdateServices{app.loop(), platform_.files(), platform_.http(), *alerts, platform_.activityIndicator()},
        state.updateRun, navigationUpdateLink(state, app.scenes()), app.olvDataBase(), app.chrome().updateEntry(),
        app.settings().updateUrl, app.device().isSimulator);
    RecipeDatabaseUpdate& update = *update_;
    update.armAutoUpdateCheck();
    app.chrome().setStartUpdateByUser([&update] { update.startUpdateByUser(); });
}

// The strip behind the translucent system status bar: orange on iOS, black elsewhere.
void StartedApp::createStatusBarStrip()
{
    platform_.statusBar().setMode(StatusBarMode::translucent);
    const ContentArea& area = platform_.contentArea();
    statusBarStrip_ =
        platform_.stage().root().insert(std::make_shared<Rect>(area.width, app_->design().StatusBarHeight));
    statusBarStrip_->fill = app_->device().isiOS ? DesignTokens::Orange100dark20.color() : black;
    statusBarStrip_->isSystemLayer = true;
}

} // namespace olv
