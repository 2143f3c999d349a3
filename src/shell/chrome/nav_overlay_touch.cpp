// The entry touches of the overlay menu (onTouchNavOverlayButton).
#include "shell/chrome/nav_overlay.h"

#include "shell/app.h"
#include "shell/touch/hand_over_touch.h"

namespace olv {
namespace {

constexpr double flashInMs = 100.0;
constexpr double flashOutMs = 200.0;
constexpr double entryPressMs = 100.0;
constexpr double entryUndoMs = 200.0;

} // namespace

void NavOverlay::wireEntryTouches()
{
    for (NavOverlayRow& row : list_->rows()) {
        wireSensor(row.sensor, row.number, row.targetScene);
        if (row.countArea) {
            wireSensor(row.countArea, row.number, std::string(NavOverlayList::countAreaTarget));
        }
    }
}

// Every sensor follows the hand-over pattern: beyond the distance the list's scroll
// view takes the touch, or, while the list is locked because it fits, the entry
// simply lets go.
void NavOverlay::wireSensor(const RectPtr& sensor, int number, std::string target)
{
    auto flash = std::make_shared<TimerId>(0);
    std::weak_ptr<Rect> weakSensor = sensor;
    handOverTouch(sensor, app_.platform().touches(),
                  {.handOverDistance = handOverDistance,
                   .beyond = BeyondDistance::handToScrollView,
                   .press =
                       [this, weakSensor, number, flash] {
                           if (auto s = weakSensor.lock()) {
                               pressEntry(s, number, *flash);
                           }
                       },
                   .dragAway =
                       [this, weakSensor, number, flash] {
                           if (auto s = weakSensor.lock()) {
                               dragAwayFromEntry(s, number, *flash);
                           }
                       },
                   .release = [this, number, target] { onTouchNavOverlayButton(number, target); }});
}

void NavOverlay::pressEntry(const RectPtr& sensor, int number, TimerId& flash)
{
    EventLoop& loop = app_.loop();
    std::weak_ptr<Rect> weakSensor = sensor;
    flash = loop.tween(sensor,
                       {.timeMs = flashInMs,
                        .alpha = NavOverlayColors::buttonSensorHiliteAlpha.peak,
                        .onComplete =
                            [this, weakSensor] {
                                if (auto s = weakSensor.lock()) {
                                    app_.loop().tween(
                                        s, {.timeMs = flashOutMs, .alpha = NavOverlayColors::buttonSensorHiliteAlpha.after},
                                        owner_);
                                }
                            }},
                       owner_);
    fadeEntryGroup(*list_->row(number), NavOverlayColors::buttonActiveOpac, entryPressMs);
}

void NavOverlay::dragAwayFromEntry(const RectPtr& sensor, int number, TimerId flash)
{
    EventLoop& loop = app_.loop();
    loop.cancelTween(flash);
    loop.tween(sensor, {.timeMs = flashOutMs, .alpha = NavOverlayColors::buttonSensorHiliteAlpha.after}, owner_);
    if (number != app_.navigationState().navOverlayHiliteStatus) {
        fadeEntryGroup(*list_->row(number), NavOverlayColors::buttonNotActiveOpac, entryUndoMs);
    }
}

// Released while held: an entry with a target closes the menu and, unless its
// target is the scene on screen, highlights itself and moves there; entry 5 starts
// the update and leaves the menu open.
void NavOverlay::onTouchNavOverlayButton(int number, const std::string& target)
{
    NavigationState& state = app_.navigationState();
    if (!target.empty()) {
        hideNavOverlay();
    }
    if (!target.empty() && target != state.currentScene.SceneName) {
        setNavOverlayHilite(number);
        std::string scene = target;
        if (scene == NavOverlayList::countAreaTarget && state.searchRecipeAmount == 1) {
            scene = "R3_rezept"; // the recipe page of the only recipe
        }
        state.NavTitleForward = true;
        state.NavTitleHorizAnimation = false;
        app_.scenes().switchToScene(scene, SceneTransition::fadeThrough, state.SceneTransitionTime);
    }
    if (number == 5 && startUpdateByUser_) {
        startUpdateByUser_();
    }
}

} // namespace olv
