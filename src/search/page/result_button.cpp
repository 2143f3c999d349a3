/*
 * Builds the search's result button and keeps its number and word up to date. A single face
 * rectangle takes the touches; the number, the word and two icons lie over it and let touches
 * through. A press fades the face to full alpha and exchanges the icons, and both a drag away and
 * a release fade back. The word gets its horizontal place only in showResultCount, so that must
 * run before the button is shown.
 */
#include "search/page/result_button.h"

#include "search/slots/search_slot_rules.h"
#include "shell/app.h"
#include "shell/touch/hand_over_touch.h"

#include <string>

namespace olv {
namespace {

constexpr double fadeMs = 100.0;
constexpr float textInset = 10.0f;
constexpr float wordGap = 10.0f;
constexpr float iconSize = 30.0f;
constexpr float iconRightInset = 8.0f;

} // namespace

ResultButton::ResultButton(App& app, const Owner& owner, std::function<void()> onTouchShowResultButton)
    : app_(app), owner_(owner), height_(app.design().buttonHeight.bigButton), group_(std::make_shared<Group>())
{
    const DesignTokens& design = app.design();
    const float width = design.layoutWidth;
    face_ = group_->insert(std::make_shared<Rect>(width, height_));
    face_->gradient = DesignTokens::buttonOrange80gradient.gradient();
    face_->alpha = restAlpha;

    const auto& engine = app.platform().textEngine();
    number_ = group_->insert(std::make_shared<Text>(
        engine, "0", TextStyle{design.myFonts.sansBold, design.fontSize.bigButtonText * 2.0f}));
    word_ = group_->insert(
        std::make_shared<Text>(engine, "Rezepte", TextStyle{design.myFonts.sansBold, design.fontSize.bigButtonText}));
    for (const TextPtr& text : {number_, word_}) {
        text->color = white;
        text->anchorY = 0.5f;
        text->y = height_ / 2.0f;
        text->isHitTestable = false;
    }
    number_->x = textInset;

    // Both icons get the same size and place, anchored at their right middle; only their alpha
    // decides which one is seen.
    auto icon = [&](const char* file, float alpha) {
        auto image = group_->insert(std::make_shared<Image>(file, iconSize, iconSize));
        image->anchorX = 1.0f;
        image->anchorY = 0.5f;
        image->x = width - iconRightInset;
        image->y = height_ / 2.0f;
        image->alpha = alpha;
        image->isHitTestable = false;
        return image;
    };
    icon_ = icon("images/icon_bu_rezepteanzeigen.png", 1.0f);
    pressedIcon_ = icon("images/icon_bu_rezepteanzeigen2.png", 0.0f);
    wireTouch(std::move(onTouchShowResultButton));
}

// Runs the three fades side by side with the same duration, so that one icon comes in as the other
// goes out.
void ResultButton::fadeTo(float faceAlpha, float iconAlpha, float pressedIconAlpha)
{
    EventLoop& loop = app_.loop();
    loop.tween(face_, {.timeMs = fadeMs, .alpha = faceAlpha}, owner_);
    loop.tween(icon_, {.timeMs = fadeMs, .alpha = iconAlpha}, owner_);
    loop.tween(pressedIcon_, {.timeMs = fadeMs, .alpha = pressedIconAlpha}, owner_);
}

void ResultButton::wireTouch(std::function<void()> onRelease)
{
    handOverTouch(face_, app_.platform().touches(),
                  {.press = [this] { fadeTo(1.0f, 0.0f, 1.0f); },
                   .dragAway = [this] { fadeTo(restAlpha, 1.0f, 0.0f); },
                   .release =
                       [this, onRelease = std::move(onRelease)] {
                           // The fade back starts before the callback. When the callback does
                           // nothing, as with no recipes found, the button still returns to rest.
                           fadeTo(restAlpha, 1.0f, 0.0f);
                           onRelease();
                       }});
}

void ResultButton::showResultCount(int recipeAmount)
{
    number_->setText(std::to_string(recipeAmount));
    word_->setText(std::string(resultCountWord(recipeAmount)));
    // Placed after setText, because the number's width changes with its digits: a number 60 wide
    // puts the word at 10 + 60 + 10 = 80.
    word_->x = number_->x + number_->width() + wordGap;
}

} // namespace olv
