#pragma once

#include "platform/display/text.h"
#include "platform/loop/owner.h"
#include "shell/update/update_overlay_entry.h"

#include <functional>

namespace olv {

// What the navigation operations need of the navigation bar and the overlay menu.
// The bar is built once at start and lies above every scene; scenes change it only
// through updateNavigation.
class NavChrome {
public:
    virtual ~NavChrome() = default;

    // The bar's two title texts: the one shown and the one that comes in.
    virtual const TextPtr& currentTitle() const = 0;
    virtual const TextPtr& incomingTitle() const = 0;
    // The owner of the bar's tweens; they die with the bar.
    virtual const Owner& chromeOwner() const = 0;

    // 300 ms fades of the back button. NavBar.BackButtonisVisible of the
    // NavigationState changes only when a fade completes; the fade started last wins.
    virtual void showNavBarBackButton() = 0;
    virtual void hideNavBarBackButton() = 0;
    // The bar group (bar, bottom line, shadow, titles) invisible or visible at
    // once; the back button and the menu button keep their state. The title scene
    // hides the bar while it is on screen.
    virtual void NavBarHide() = 0;
    virtual void NavBarShow() = 0;
    // 200 ms fades of the menu button; it takes touches or stops taking them at once.
    virtual void showNavOverlayButton() = 0;
    virtual void hideNavOverlayButton() = 0;

    // Highlights overlay entry n (1 to 12) and stores n in navOverlayHiliteStatus.
    virtual void setNavOverlayHilite(int n) = 0;
    // Closes the overlay menu; navOverlayIsVisible becomes false at once.
    virtual void hideNavOverlay() = 0;

    // The tab bar that is kept but never shown: built once at start, its first tab
    // selected by TabBarSetStart, hidden again by the title scene; the golden-rule
    // pages select the planner's tab with TabBarSetButton.
    virtual void createTabBar() = 0;
    virtual void TabBarSetStart(int n) = 0;
    virtual void TabBarSetButton(int n) = 0;
    virtual void TabBarHide() = 0;

    // Entry 5 "Aktualisierung" of the overlay menu, where the update shows its
    // progress, and the action that releasing the entry starts.
    virtual UpdateOverlayEntry& updateEntry() = 0;
    virtual void setStartUpdateByUser(std::function<void()> startUpdateByUser) = 0;
};

} // namespace olv
