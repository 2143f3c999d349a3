/*
 * Builds on a stage just enough of the bar for the navigation to act on and for tests to inspect.
 * Titles and back button are real display objects and the button's fade is the shell's own
 * BackButtonFade, while calls for the overlay and the tab bar only set state or flags.
 */
#pragma once

#include "platform/display/group.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/display/text.h"
#include "shell/navigation/back_button_fade.h"
#include "shell/navigation/nav_bar_layout.h"
#include "shell/navigation/nav_chrome.h"

#include <memory>
#include <optional>

namespace olv::testing {

// The parts of the navigation bar and the overlay menu the navigation drives: the
// two title texts, a back button that fades, the overlay's highlight and state, and
// the tab bar's selection.
class TestChrome final : public NavChrome {
public:
    TestChrome(EventLoop& loop, NavigationState& state, const NavBarLayout& layout,
               std::shared_ptr<const TextEngine> engine, Stage& stage)
        : state_(state), bar_(stage.root().insert(std::make_shared<Group>())),
          backButton_(stage.root().insert(std::make_shared<Group>())), backSensor_(std::make_shared<Rect>(40.0f, 44.0f)),
          fade_(loop, state, backButton_, backSensor_)
    {
        const TextStyle style{"KelvoSansOffice-Bold", 14.0f};
        current_ = bar_->insert(std::make_shared<Text>(engine, "", style));
        incoming_ = bar_->insert(std::make_shared<Text>(engine, "", style));
        current_->x = layout.TitleIndentX;
        // The incoming title waits invisible at its start offset from the resting place; on an
        // iPhone 320 wide that is 160 + 60 = 220.
        incoming_->x = layout.TitleIndentX + layout.TitleStartOffsetX;
        incoming_->alpha = 0.0f;
        backButton_->insert(backSensor_);
        backButton_->alpha = 0.0f;
        // The button starts out hidden, so its sensor must not take touches yet.
        backSensor_->isHitTestable = false;
    }
    ~TestChrome() override
    {
        // The stage holds the groups too, so without this they would stay on it after the chrome
        // is gone.
        bar_->removeSelf();
        backButton_->removeSelf();
    }

    const TextPtr& currentTitle() const override { return current_; }
    const TextPtr& incomingTitle() const override { return incoming_; }
    const Owner& chromeOwner() const override { return owner_; }
    void showNavBarBackButton() override { fade_.show(); }
    void hideNavBarBackButton() override { fade_.hide(); }
    void setNavOverlayHilite(int n) override { state_.navOverlayHiliteStatus = n; }
    void hideNavOverlay() override
    {
        state_.navOverlayIsVisible = false;
        ++hideOverlayCalls;
    }
    // Hides only the group with the titles; the back button is a group of its own on the stage and
    // keeps its state.
    void NavBarHide() override { bar_->isVisible = false; }
    void NavBarShow() override { bar_->isVisible = true; }
    void createTabBar() override { tabBarBuilt = true; }
    void TabBarSetStart(int) override { selectedTab = 1; }
    void TabBarHide() override { tabBarHidden = true; }

    const GroupPtr& bar() const { return bar_; }
    const GroupPtr& backButton() const { return backButton_; }
    const RectPtr& backSensor() const { return backSensor_; }
    int hideOverlayCalls = 0;
    bool tabBarBuilt = false;
    bool tabBarHidden = false;
    std::optional<int> selectedTab;

private:
    NavigationState& state_;
    Owner owner_;
    GroupPtr bar_;
    TextPtr current_;
    TextPtr incoming_;
    GroupPtr backButton_;
    RectPtr backSensor_;
    // Declared last because it is built from backButton_ and backSensor_, which must exist by
    // then; members are initialised in this order.
    BackButtonFade fade_;
};

} // namespace olv::testing
