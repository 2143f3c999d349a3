#pragma once

#include "platform/display/group.h"
#include "platform/display/shapes.h"
#include "shell/navigation/back_button_fade.h"
#include "shell/navigation/nav_chrome.h"

#include <memory>
#include <optional>

namespace olv {

class App;

// PLACEHOLDER: stands in for the navigation bar and the overlay menu until their
// own implementation lands, and is replaced by it. It draws the bar with its two
// titles and a back button that fades, and keeps the overlay's highlight and the
// tab bar's selection; it has no menu button and takes no touches but on the bar.
class PlaceholderNavChrome final : public NavChrome {
public:
    explicit PlaceholderNavChrome(App& app);
    ~PlaceholderNavChrome() override;

    const TextPtr& currentTitle() const override { return current_; }
    const TextPtr& incomingTitle() const override { return incoming_; }
    const Owner& chromeOwner() const override { return owner_; }
    void showNavBarBackButton() override { backFade_.show(); }
    void hideNavBarBackButton() override { backFade_.hide(); }
    void setNavOverlayHilite(int n) override;
    void hideNavOverlay() override;
    void NavBarHide() override { bar_->isVisible = false; }
    void NavBarShow() override { bar_->isVisible = true; }
    void createTabBar() override { selectedTab_.reset(); }
    void TabBarSetStart(int) override { selectedTab_ = 1; }
    void TabBarHide() override {}

    std::optional<int> selectedTab() const { return selectedTab_; }

private:
    App& app_;
    Owner owner_;
    GroupPtr bar_;
    TextPtr current_;
    TextPtr incoming_;
    GroupPtr backButton_;
    RectPtr backSensor_;
    BackButtonFade backFade_;
    std::optional<int> selectedTab_;
};

std::unique_ptr<NavChrome> makePlaceholderNavChrome(App& app);

} // namespace olv
