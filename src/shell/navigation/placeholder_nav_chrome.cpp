/*
 * Draws a plain navigation bar with two titles and a back button, straight onto the stage's root
 * group. One title shows at the indent while the other waits transparent beside it, ready for a
 * title change. The back button's fading is left to the BackButtonFade member, which works on the
 * group and sensor built here. Highlight and visibility of the overlay are only noted in the
 * navigation state.
 */
#include "shell/navigation/placeholder_nav_chrome.h"

#include "platform/display/image.h"
#include "shell/app.h"

namespace olv {
namespace {

// The vertical anchor of 0.5 makes centreY the middle of the text, so both titles stay centred in
// the bar whatever their font height.
TextPtr titleText(App& app, float x, float centreY)
{
    const DesignTokens& design = app.design();
    auto title = std::make_shared<Text>(app.platform().textEngine(), app.navigationState().NavBar.startTitle,
                                        TextStyle{design.myFonts.sansBold, design.fontSize.NavBarTitle});
    title->color = white;
    title->anchorX = app.navBarLayout().TitleAnchorX;
    title->anchorY = 0.5f;
    title->x = x;
    title->y = centreY;
    return title;
}

} // namespace

// The back button's group goes into the root after the bar, so it lies in front of the bar's
// background. The fade gets the group and the sensor, so both must be initialised before it.
PlaceholderNavChrome::PlaceholderNavChrome(App& app)
    : app_(app), bar_(app.platform().stage().root().insert(std::make_shared<Group>())),
      backButton_(app.platform().stage().root().insert(std::make_shared<Group>())),
      backSensor_(std::make_shared<Rect>(app.navBarLayout().BackButtonWidth, app.design().NavBarHeight)),
      backFade_(app.loop(), app.navigationState(), backButton_, backSensor_)
{
    const DesignTokens& design = app.design();
    const NavBarLayout& layout = app.navBarLayout();
    const float width = app.platform().contentArea().width;
    // The bar begins below the status bar: with heights of 20 and 44, the centre lies at 20 + 22 =
    // 42.
    const float centreY = design.StatusBarHeight + design.NavBarHeight / 2.0f;

    auto background = bar_->insert(std::make_shared<Rect>(width, design.NavBarHeight));
    background->y = design.StatusBarHeight;
    background->fill = DesignTokens::OrangeNavBar.color();
    background->touchListener = [](const TouchEvent&) { return true; }; // no touch reaches the scene beneath
    current_ = bar_->insert(titleText(app, layout.TitleIndentX, centreY));
    // Same place and transparency as animateNavTitle gives the incoming text when a change is
    // done.
    incoming_ = bar_->insert(titleText(app, layout.TitleIndentX + layout.TitleStartOffsetX, centreY));
    incoming_->alpha = 0.0f;

    backButton_->alpha = 0.0f;
    backSensor_->y = design.StatusBarHeight;
    backSensor_->alpha = layout.BackButtonSensorOpac.rest;
    backSensor_->isHitTestable = false;
    backButton_->insert(backSensor_);
    auto icon = backButton_->insert(std::make_shared<Image>("images/icon_backbutton_white.png", 20.0f, 20.0f));
    icon->anchorX = 0.5f;
    icon->anchorY = 0.5f;
    icon->x = layout.BackButtonWidth / 2.0f;
    icon->y = centreY;
    icon->alpha = layout.BackButtonOpac.rest;
}

PlaceholderNavChrome::~PlaceholderNavChrome()
{
    // The stage's root holds both groups as well, so dropping the members alone would leave them
    // on screen.
    bar_->removeSelf();
    backButton_->removeSelf();
}

void PlaceholderNavChrome::setNavOverlayHilite(int n) { app_.navigationState().navOverlayHiliteStatus = n; }

void PlaceholderNavChrome::hideNavOverlay() { app_.navigationState().navOverlayIsVisible = false; }

std::unique_ptr<NavChrome> makePlaceholderNavChrome(App& app) { return std::make_unique<PlaceholderNavChrome>(app); }

} // namespace olv
