/*
 * Builds the bar at the top of the screen with its title, the back button and the menu button, and
 * connects the buttons to the history and the overlay menu. Bar, back button, menu and menu button
 * are separate layers of the stage, so each can be hidden or faded without the others. Both
 * buttons get their press behaviour from wireBarButton and differ only in opacities and action.
 * The tab bar is created by a call of its own, and until then the calls meant for it do nothing.
 */
#include "shell/chrome/navigation_bar.h"

#include "shell/app.h"
#include "shell/touch/hand_over_touch.h"

namespace olv {
namespace {

constexpr float backIconSize = 20.0f;
constexpr float barShadowHeight = 5.0f;
constexpr float barShadowAlpha = 0.3f;
constexpr float bottomLineAlpha = 0.2f;
constexpr float bottomLineHeight = 1.0f;
constexpr float menuIconShift = 3.0f; // right of the icon's place in the layout

// Both titles come from here and so share font, anchor and height; buildBar then changes only the
// position and opacity of the incoming one.
TextPtr titleText(App& app, const NavBarLayout& layout, float centreY, const std::string& text)
{
    auto title = std::make_shared<Text>(app.platform().textEngine(), text,
                                        TextStyle{app.design().myFonts.sansBold, app.design().fontSize.NavBarTitle});
    title->color = white;
    title->anchorX = layout.TitleAnchorX;
    title->anchorY = 0.5f;
    title->x = layout.TitleIndentX;
    title->y = centreY;
    return title;
}

} // namespace

// centreY_ is the middle of the bar below the status bar: heights of 20 and 44 give 20 + 22 = 42.
// The build functions place titles, icons and button sensors on it.
NavigationBar::NavigationBar(App& app, DatabaseSource database)
    : app_(app), centreY_(app.design().StatusBarHeight + app.design().NavBarHeight / 2.0f)
{
    // The order of insertion is the stacking order. The menu must come after the bar and the back
    // button to cover them, and before the menu button, which has to stay reachable to close it.
    Group& root = app.platform().stage().root();
    barGroup_ = root.insert(std::make_shared<Group>());
    backGroup_ = root.insert(std::make_shared<Group>());
    overlay_ = std::make_unique<NavOverlay>(app, root, std::move(database));
    menuGroup_ = root.insert(std::make_shared<Group>());
    buildBar();
    buildBackButton();
    buildMenuButton();
    // Needs backGroup_ and backSensor_, so it can only be made once the groups exist and
    // buildBackButton has run.
    backFade_ = std::make_unique<BackButtonFade>(app.loop(), app.navigationState(), backGroup_, backSensor_);
}

// The stage root holds these groups as well, so releasing the members alone would leave the bar on
// screen.
NavigationBar::~NavigationBar()
{
    barGroup_->removeSelf();
    backGroup_->removeSelf();
    menuGroup_->removeSelf();
}

void NavigationBar::buildBar()
{
    const float width = app_.platform().contentArea().width;
    const DesignTokens& design = app_.design();
    const float top = design.StatusBarHeight;
    barRect_ = barGroup_->insert(std::make_shared<Rect>(width, design.NavBarHeight));
    barRect_->fill = DesignTokens::OrangeNavBar.color();
    barRect_->y = top;
    barRect_->touchListener = [](const TouchEvent&) { return true; }; // no touch on the bar reaches the scene
    auto line = barGroup_->insert(std::make_shared<Rect>(width, bottomLineHeight));
    line->fill = black;
    line->alpha = bottomLineAlpha;
    // The line lies inside the bar and the shadow below it: with a top of 20 and a height of 44,
    // the line covers 63 to 64 and the shadow starts at 64.
    line->y = top + design.NavBarHeight - bottomLineHeight;
    auto shadow = barGroup_->insert(std::make_shared<Image>("images/shadow_top_10.png", width, barShadowHeight));
    shadow->alpha = barShadowAlpha;
    shadow->y = top + design.NavBarHeight;

    const NavBarLayout& layout = app_.navBarLayout();
    currentTitle_ = barGroup_->insert(titleText(app_, layout, centreY_, app_.navigationState().NavBar.startTitle));
    // The second title waits empty, transparent and shifted by TitleStartOffsetX, ready for a
    // title change.
    incomingTitle_ = barGroup_->insert(titleText(app_, layout, centreY_, ""));
    incomingTitle_->x = layout.TitleIndentX + layout.TitleStartOffsetX;
    incomingTitle_->alpha = 0.0f;
}

void NavigationBar::buildBackButton()
{
    const NavBarLayout& layout = app_.navBarLayout();
    backSensor_ = backGroup_->insert(std::make_shared<Rect>(layout.BackButtonWidth, app_.design().NavBarHeight));
    backSensor_->fill = white;
    backSensor_->alpha = layout.BackButtonSensorOpac.rest;
    backSensor_->anchorY = 0.5f;
    backSensor_->y = centreY_;
    backIcon_ = backGroup_->insert(
        std::make_shared<Image>("images/icon_backbutton_white.png", backIconSize, backIconSize));
    backIcon_->anchorX = 0.5f;
    backIcon_->anchorY = 0.5f;
    backIcon_->x = layout.BackButtonWidth / 2.0f;
    backIcon_->y = centreY_;
    backIcon_->alpha = layout.BackButtonOpac.rest;

    // The button starts hidden in three places that must agree: the group is transparent, the
    // sensor takes no touches, and the navigation state says it is not visible. Opacity alone
    // would not stop the sensor from being pressed.
    backGroup_->alpha = 0.0f;
    backSensor_->isHitTestable = false;
    app_.navigationState().NavBar.BackButtonisVisible = false;
    wireBarButton(backSensor_, backIcon_, layout.BackButtonOpac.rest, layout.BackButtonOpac.pressed,
                  layout.BackButtonSensorOpac.pressed, [this] { app_.navigation().historyBack(); });
}

void NavigationBar::buildMenuButton()
{
    const NavBarLayout& layout = app_.navBarLayout();
    const float width = app_.platform().contentArea().width;
    menuSensor_ = menuGroup_->insert(std::make_shared<Rect>(layout.OverlayButtonWidth, app_.design().NavBarHeight));
    menuSensor_->fill = white;
    menuSensor_->alpha = layout.OverlayButtonSensorOpac.rest;
    // The anchor at the right edge together with x = width makes the sensor end exactly at the
    // right edge of the screen.
    menuSensor_->anchorX = 1.0f;
    menuSensor_->anchorY = 0.5f;
    menuSensor_->x = width;
    menuSensor_->y = centreY_;
    const float iconSize = layout.OverlayButtonIconSize;
    menuIcon_ = menuGroup_->insert(std::make_shared<Image>(layout.OverlayButtonIconFile, iconSize, iconSize));
    menuIcon_->anchorX = 0.5f;
    menuIcon_->anchorY = 0.5f;
    // The position counts from the right edge: at width 320 and an OverlayButtonIconXpos of 22 the
    // icon's centre is at 320 - 22 + 3 = 301.
    menuIcon_->x = width - layout.OverlayButtonIconXpos + menuIconShift;
    menuIcon_->y = centreY_;
    menuIcon_->alpha = layout.OverlayButtonOpac.rest;
    wireBarButton(menuSensor_, menuIcon_, layout.OverlayButtonOpac.rest, layout.OverlayButtonOpac.pressed,
                  layout.OverlayButtonSensorOpac.pressed, [this] { onMenuButtonReleased(); });
}

// The nav-bar form of the hand-over pattern: a held touch without a scroll view,
// let go beyond 20 units; the icon shows the press.
void NavigationBar::wireBarButton(const RectPtr& sensor, const ImagePtr& icon, float restAlpha, float pressedAlpha,
                                  float sensorPressedAlpha, std::function<void()> action)
{
    // The handlers hold sensor and icon weakly, so they do not keep a removed button alive; a fade
    // simply skips whichever object is gone.
    std::weak_ptr<Rect> weakSensor = sensor;
    std::weak_ptr<Image> weakIcon = icon;
    // Read once, at wiring, so the caller must set the sensor's resting opacity first. A later
    // change would be undone by the next release, which fades back to this value.
    const float sensorRest = sensor->alpha;
    auto fade = [this, weakSensor, weakIcon](float iconAlpha, float sensorAlpha) {
        if (auto i = weakIcon.lock()) {
            app_.loop().tween(i, {.timeMs = pressFadeMs, .alpha = iconAlpha}, owner_);
        }
        if (auto s = weakSensor.lock()) {
            app_.loop().tween(s, {.timeMs = pressFadeMs, .alpha = sensorAlpha}, owner_);
        }
    };
    handOverTouch(sensor, app_.platform().touches(),
                  {.handOverDistance = handOverDistance,
                   .beyond = BeyondDistance::letGo,
                   .press = [fade, pressedAlpha, sensorPressedAlpha] { fade(pressedAlpha, sensorPressedAlpha); },
                   .dragAway = [fade, restAlpha, sensorRest] { fade(restAlpha, sensorRest); },
                   .release =
                       [fade, restAlpha, sensorRest, action = std::move(action)] {
                           // The fade back to rest starts before the action, so the button is
                           // already on its way to its resting look when the menu opens or the
                           // scene changes.
                           fade(restAlpha, sensorRest);
                           action();
                       }});
}

// The menu counts as hidden only once its closing fade has ended, so a release
// during that fade closes it once more.
void NavigationBar::onMenuButtonReleased()
{
    // The menu is visible from the start of its opening fade, so a release during that fade closes
    // it again.
    if (overlay_->isHidden()) {
        overlay_->showNavOverlay();
    } else {
        overlay_->hideNavOverlay();
    }
}

void NavigationBar::NavBarHide()
{
    // Hides the bar, its titles, line and shadow only; the back button and the menu button are in
    // groups of their own and stay.
    barGroup_->isVisible = false;
}

void NavigationBar::NavBarShow()
{
    barGroup_->isVisible = true;
}

void NavigationBar::fadeMenuButton(bool shown)
{
    // Touches are switched at once while the opacity follows over menuButtonFadeMs: a button
    // fading out can no longer be pressed, and one fading in already can.
    menuSensor_->isHitTestable = shown;
    app_.loop().tween(menuGroup_, {.timeMs = menuButtonFadeMs, .alpha = shown ? 1.0f : 0.0f}, owner_);
}

void NavigationBar::createTabBar()
{
    const ContentArea& area = app_.platform().contentArea();
    // On a repeated call the new tab bar is built before the assignment destroys the old one.
    tabBar_ = std::make_unique<TabBar>(app_.platform().stage().root(), app_.platform().textEngine(), app_.design(),
                                       area.width, area.height);
}

void NavigationBar::TabBarSetStart(int n)
{
    // Without a tab bar the number is dropped, not remembered, so a start value must be set after
    // createTabBar.
    if (tabBar_) {
        tabBar_->TabBarSetStart(n);
    }
}

void NavigationBar::TabBarSetButton(int n)
{
    if (tabBar_) {
        tabBar_->TabBarSetButton(n);
    }
}

void NavigationBar::TabBarHide()
{
    if (tabBar_) {
        tabBar_->TabBarHide();
    }
}

std::unique_ptr<NavigationBar> createNavBar(App& app)
{
    // The lambda keeps a reference to the app, which must therefore outlive the bar. It checks
    // isOpen on each call, so while the database is closed the menu gets null and shows its counts
    // as for 0.
    return std::make_unique<NavigationBar>(app, [&app]() -> const Database* {
        return app.olvDataBase().isOpen() ? &app.olvDataBase() : nullptr;
    });
}

} // namespace olv
