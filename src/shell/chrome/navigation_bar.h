#pragma once

#include "platform/display/group.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/loop/owner.h"
#include "shell/chrome/nav_overlay.h"
#include "shell/chrome/nav_overlay_counts.h"
#include "shell/chrome/tab_bar.h"
#include "shell/navigation/back_button_fade.h"
#include "shell/navigation/nav_chrome.h"

#include <memory>

namespace olv {

class App;

// The navigation bar below the status bar that all screens share: the title of the
// scene on screen, the back button at its left end and the menu button at its right
// end, with the overlay menu between them. It belongs to no scene and lies above
// all of them for the whole run, in four groups in this order: the bar, the back
// button, the overlay menu, the menu button.
class NavigationBar final : public NavChrome {
public:
    static constexpr float handOverDistance = 20.0f;
    static constexpr double pressFadeMs = 200.0;
    static constexpr double menuButtonFadeMs = 200.0;

    // Builds the four groups on top of the stage. The back button starts hidden,
    // the menu button shown, the overlay menu hidden with entry 2 highlighted.
    NavigationBar(App& app, DatabaseSource database);
    NavigationBar(const NavigationBar&) = delete;
    NavigationBar& operator=(const NavigationBar&) = delete;
    ~NavigationBar() override;

    const TextPtr& currentTitle() const override { return currentTitle_; }
    const TextPtr& incomingTitle() const override { return incomingTitle_; }
    const Owner& chromeOwner() const override { return owner_; }

    void showNavBarBackButton() override { backFade_->show(); }
    void hideNavBarBackButton() override { backFade_->hide(); }
    void NavBarHide() override;
    void NavBarShow() override;
    void showNavOverlayButton() override { fadeMenuButton(true); }
    void hideNavOverlayButton() override { fadeMenuButton(false); }
    void setNavOverlayHilite(int n) override { overlay_->setNavOverlayHilite(n); }
    // Opens the overlay menu with fresh counts, as the menu button does.
    void showNavOverlay() { overlay_->showNavOverlay(); }
    void hideNavOverlay() override { overlay_->hideNavOverlay(); }
    // The hidden tab bar, built on top of the stage; its operations do nothing before.
    void createTabBar() override;
    void TabBarSetStart(int n) override;
    void TabBarSetButton(int n) override;
    void TabBarHide() override;
    UpdateOverlayEntry& updateEntry() override { return *overlay_; }
    void setStartUpdateByUser(std::function<void()> startUpdateByUser) override
    {
        overlay_->setStartUpdateByUser(std::move(startUpdateByUser));
    }

    NavOverlay& overlay() { return *overlay_; }
    const TabBar* tabBar() const { return tabBar_.get(); }

    // Its objects, for tests.
    const GroupPtr& barGroup() const { return barGroup_; }
    const RectPtr& barRect() const { return barRect_; }
    const GroupPtr& backButton() const { return backGroup_; }
    const RectPtr& backSensor() const { return backSensor_; }
    const ImagePtr& backIcon() const { return backIcon_; }
    const GroupPtr& menuButton() const { return menuGroup_; }
    const RectPtr& menuSensor() const { return menuSensor_; }
    const ImagePtr& menuIcon() const { return menuIcon_; }

private:
    void buildBar();
    void buildBackButton();
    void buildMenuButton();
    void onMenuButtonReleased();
    void fadeMenuButton(bool shown);
    void wireBarButton(const RectPtr& sensor, const ImagePtr& icon, float restAlpha, float pressedAlpha,
                       float sensorPressedAlpha, std::function<void()> action);

    App& app_;
    float centreY_;
    GroupPtr barGroup_;
    RectPtr barRect_;
    TextPtr currentTitle_;
    TextPtr incomingTitle_;
    GroupPtr backGroup_;
    RectPtr backSensor_;
    ImagePtr backIcon_;
    std::unique_ptr<NavOverlay> overlay_;
    GroupPtr menuGroup_;
    RectPtr menuSensor_;
    ImagePtr menuIcon_;
    std::unique_ptr<BackButtonFade> backFade_;
    std::unique_ptr<TabBar> tabBar_;
    Owner owner_; // last: the bar's tweens die first
};

// Builds the navigation bar once at start: the App's chrome, whose overlay menu
// counts from the App's olvDataBase while it is open.
std::unique_ptr<NavigationBar> createNavBar(App& app);

} // namespace olv
