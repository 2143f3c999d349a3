/*
 * Builds the display objects of one search slot once and afterwards changes only their text,
 * colour, alpha, visibility and touchability. State comes in through draw(), which takes a slot
 * row and sets the resting look at once. Touches run the other way: they play short fades and call
 * the two actions handed to the constructor. The view does not change the row itself, so a choice
 * or a clearing shows here with the next draw().
 */
#include "search/slots/search_slot_view.h"

#include "shell/app.h"
#include "shell/touch/hand_over_touch.h"

namespace olv {
namespace {

constexpr double fadeMs = 100.0;
constexpr float labelRoom = 30.0f; // the label stays this much short of the slot's width
constexpr float labelInset = 10.0f;
constexpr float clearZoneWidth = 48.0f;
constexpr float arrowSize = 20.0f;
constexpr float crossSize = 20.0f;
constexpr float fixMarkSize = 22.0f;
constexpr float markInset = 5.0f; // the cross's and the fix mark's right end inside the slot

} // namespace

SearchSlotView::SearchSlotView(App& app, const Owner& owner, bool category, Actions actions)
    : app_(app), owner_(owner), category_(category), width_(app.design().layoutWidth),
      height_(app.design().buttonHeight.bigButton), group_(std::make_shared<Group>())
{
    const DesignTokens& design = app.design();
    body_ = group_->insert(std::make_shared<Rect>(width_, height_));
    body_->fill = DesignTokens::Grey20.color();
    green_ = group_->insert(std::make_shared<Rect>(width_, height_));
    green_->fill = DesignTokens::Green100.color();
    // The green layer covers the whole body, so touches have to pass through it for the body to
    // get them.
    green_->isHitTestable = false;

    // The label is one line; a longer one is cut off short of the icons.
    auto labelClip = group_->insert(std::make_shared<Group>());
    // In a slot 300 wide the label is cut at 270, while the cross starts at 275 and the fix mark
    // at 273.
    labelClip->clip = ClipBox{width_ - labelRoom, height_};
    labelClip->isHitTestable = false;
    label_ = labelClip->insert(std::make_shared<Text>(app.platform().textEngine(), "",
                                                      TextStyle{design.myFonts.sansBold, design.fontSize.baseFont}));
    label_->x = labelInset;
    label_->anchorY = 0.5f;
    label_->y = height_ / 2.0f;

    // Inserted after the body, so that it lies above it at the right end. Its alpha stays 0 until
    // it is pressed; whether it takes touches is decided in draw().
    clearZone_ = group_->insert(std::make_shared<Rect>(clearZoneWidth, height_));
    clearZone_->x = width_ - clearZoneWidth;
    clearZone_->fill = DesignTokens::Orange100.color();
    clearZone_->alpha = 0.0f;

    // The icons come last and so stay visible over the orange of a pressed clear zone. All three
    // start at alpha 0 until the first draw().
    arrow_ = icon("images/icon_bu_suche_pfeil_ws15.png", arrowSize, 0.0f);
    cross_ = icon("images/icon_bu_suche_iks_ws15.png", crossSize, markInset);
    fixMark_ = icon("images/icon_bu_suche_fix.png", fixMarkSize, markInset);
    fixMark_->tint = DesignTokens::Green40.color();
    wireTouches(std::move(actions));
}

// The anchor is the middle of the right edge, so x is where the icon ends: an inset of 5 in a slot
// 300 wide ends it at 295, whatever its size.
ImagePtr SearchSlotView::icon(const char* file, float size, float rightInset)
{
    auto image = group_->insert(std::make_shared<Image>(file, size, size));
    image->anchorX = 1.0f;
    image->anchorY = 0.5f;
    image->x = width_ - rightInset;
    image->y = height_ / 2.0f;
    image->alpha = 0.0f;
    image->isHitTestable = false;
    return image;
}

void SearchSlotView::fade(const DisplayObjectPtr& object, float alpha)
{
    app_.loop().tween(object, {.timeMs = fadeMs, .alpha = alpha}, owner_);
}

// Both touches follow the hand-over pattern; the page's scroll view takes a drag.
// The body reacts only while the slot is open, the clear zone only while it is chosen.
void SearchSlotView::wireTouches(Actions actions)
{
    TouchDispatcher& touches = app_.platform().touches();
    auto undoBody = [this] {
        fade(body_, 1.0f);
        fade(green_, 0.2f);
    };
    handOverTouch(body_, touches,
                  {.press =
                       [this] {
                           fade(body_, 0.5f);
                           fade(green_, 1.0f);
                       },
                   .dragAway = undoBody,
                   .release =
                       [undoBody, open = std::move(actions.openChooser)] {
                           // The fades start before the action runs. If the action leads to
                           // draw(), that cancels them and its values stand; the other way round
                           // they would overwrite the new look.
                           undoBody();
                           if (open) {
                               open();
                           }
                       }});
    handOverTouch(clearZone_, touches,
                  {.press = [this] { fade(clearZone_, 1.0f); },
                   .dragAway = [this] { fade(clearZone_, 0.0f); },
                   .release =
                       [this, clear = std::move(actions.clear)] {
                           // draw() does not cancel this fade, so the orange still goes back to 0
                           // when clear() redraws the slot.
                           fade(clearZone_, 0.0f);
                           if (clear) {
                               clear();
                           }
                       }});
}

void SearchSlotView::draw(const SearchSlot& slot)
{
    label_->setText(slot.label);
    // A press or release fade may still be running and would overwrite the alphas set below.
    app_.loop().cancelTweensOf(body_.get());
    app_.loop().cancelTweensOf(green_.get());
    body_->alpha = 1.0f;

    const bool open = slot.state == SlotState::open;
    body_->isHitTestable = open;
    clearZone_->isHitTestable = slot.state == SlotState::chosen;
    // Deactivated shows the bare grey body, open a light green tint over it, chosen and fixed the
    // full green.
    green_->isVisible = slot.state != SlotState::deactivated;
    green_->alpha = open ? 0.3f : 1.0f;

    switch (slot.state) {
    case SlotState::deactivated:
        label_->color = DesignTokens::Grey60.color();
        break;
    case SlotState::open:
        label_->color = DesignTokens::DarkGreen100.color();
        break;
    case SlotState::chosen:
        label_->color = white;
        break;
    case SlotState::fixed:
        label_->color = category_ ? white : DesignTokens::Green20.color();
        break;
    }
    arrow_->alpha = open ? 1.0f : 0.0f;
    cross_->alpha = slot.state == SlotState::chosen ? 1.0f : 0.0f;
    fixMark_->alpha = slot.state == SlotState::fixed ? 1.0f : 0.0f;
}

} // namespace olv
