/*
 * Shows two drums, amounts on the left and units on the right, and stores the chosen pair for the
 * ingredient named in the navigation state's addIngred. A drum is a group of texts whose y is its
 * scroll position: onDrumTouch moves it and turns the position into a row number counted from 1,
 * and settle slides that row to the middle. An amount that is a word puts the unit drum out of
 * use. confirm reads the chosen row of both drums, stores the entry and returns to P1_planer if
 * that succeeds.
 */
#include "planner/P3_mengeeinheit.h"

#include "planner/adding_scene_parts.h"
#include "platform/display/text.h"
#include "shell/app.h"
#include "shell/touch/hand_over_touch.h"

#include <algorithm>

namespace olv {
namespace {

constexpr float titleBandHeight = 50;
constexpr float titleBandPadding = 8; // above and below a title of two lines
constexpr float shadowHeight = 5;
constexpr float confirmSize = 160;
constexpr float shadedBandAlpha = 0.2f; // the bands above and below the chosen row
constexpr float shadowAlpha = 0.3f;

} // namespace

// pickerHeight_ is computed from layout_, and members are initialised in the order of their
// declaration, so layout_ has to be declared first. A layout height of 480 gives a phone a picker
// of 240.
P3_mengeeinheit::P3_mengeeinheit(App& app)
    : Scene("P3_mengeeinheit"), app_(app),
      options_(addingSceneOptions("Menge und Einheit wählen", app.scenes().activeSceneName())),
      layout_(layoutFor(app.device().isTablet)), pickerHeight_(app.design().layoutHeight * layout_.pickerShare)
{
}

P3_mengeeinheit::Layout P3_mengeeinheit::layoutFor(bool isTablet)
{
    // The pitch is the distance between two rows, so a phone's picker 240 high shows about ten
    // rows of 24.
    if (isTablet) {
        return {.pitch = 40.0f, .pickerShare = 0.75f, .overscrollRows = 1.0f, .settleMs = 500, .drumGap = 20.0f,
                .titleFontFactor = 1.0f};
    }
    return {.pitch = 24.0f, .pickerShare = 0.5f, .overscrollRows = 0.5f, .settleMs = 100, .drumGap = 10.0f,
            .titleFontFactor = 1.5f};
}

// Bottom to top: the backdrop, the picker with its drums, the title band, the bottom area and the icon.
void P3_mengeeinheit::onCreate()
{
    // The units have to be read, and pickerTop_ set, before buildPicker, which takes the labels
    // from the one and hands the drums their place by the other. The drums are longer than the
    // picker; the bottom area, built later, covers the rows that reach below it.
    units_ = readPickerUnits(app_.olvDataBase());
    const ContentArea& area = app_.platform().contentArea();
    view().insert(colouredRect(area.width, area.height, DesignTokens::Orange100dark10.color()));
    pickerTop_ = app_.design().screenOffset.top + titleBandHeight;
    buildPicker(pickerTop_);
    buildTitleBand();
    buildBottomArea(pickerTop_ + pickerHeight_);
}

void P3_mengeeinheit::onWillEnter() { app_.navigation().updateNavigation(options_); }

void P3_mengeeinheit::onDidEnter() { app_.scenes().unloadScene("P2_zutaten"); }

void P3_mengeeinheit::onWillExit() { app_.navigation().updateNavPath(options_); }

void P3_mengeeinheit::buildPicker(float top)
{
    const float width = app_.platform().contentArea().width;
    const float middle = width / 2;
    const float gap = layout_.drumGap;
    auto ground = view().insert(colouredRect(width, pickerHeight_, white));
    ground->y = top;

    std::vector<std::string> amountLabels;
    for (const AmountRow& row : amountRows()) {
        amountLabels.push_back(row.label);
    }
    buildDrum(amount_, amountLabels, 0, middle - gap, TextAlign::right);
    std::vector<std::string> unitLabels;
    for (const UnitRow& row : units_) {
        unitLabels.push_back(row.title_si);
    }
    // With a width of 320 and a gap of 10 the amounts end at 150 and the units run from 170 to
    // 310.
    buildDrum(unit_, unitLabels, middle + gap, width - middle - 2 * gap, TextAlign::left);
    amount_.chosen = startAmountRow;
    // Placed without a tween, so the start row is in the middle from the outset. The unit drum
    // keeps the place buildDrum gave it, with its first row there.
    amount_.group->y = top + drumOffsetOf(startAmountRow, layout_.pitch);
    // The unit drum's group stands one gap right of the middle. Moving the area back by that gap
    // lets it begin at the middle, so the two touch areas meet without a dead strip.
    unit_.area->x = -gap;

    // What is left above and below a single row: (240 - 24) / 2 = 108. The second band then starts
    // at 108 + 24 = 132, and the clear strip between them marks the chosen row. Neither band is
    // hit-testable, so the drums beneath still get the touches.
    const float shaded = (pickerHeight_ - layout_.pitch) / 2;
    for (const float y : {top, top + shaded + layout_.pitch}) {
        auto band = view().insert(colouredRect(width, shaded, DesignTokens::Orange100.color()));
        band->alpha = shadedBandAlpha;
        band->y = y;
        band->isHitTestable = false;
    }
    auto topShadow = view().insert(std::make_shared<Image>("images/shadow_top_10.png", width, shadowHeight));
    topShadow->y = top;
    topShadow->alpha = shadowAlpha;
    auto bottomShadow = view().insert(std::make_shared<Image>("images/shadow_bottom_10.png", width, shadowHeight));
    bottomShadow->y = top + pickerHeight_ - shadowHeight;
    bottomShadow->alpha = shadowAlpha;
}

// Row i is centred at H / 2 + (i − 1) × p from the drum's top; the drum's touch area
// covers its half of the picker along the drum's whole length.
void P3_mengeeinheit::buildDrum(Drum& drum, const std::vector<std::string>& labels, float left, float width,
                                TextAlign align)
{
    const DesignTokens& d = app_.design();
    drum.rows = labels.size();
    drum.group = view().insert(std::make_shared<Group>());
    drum.group->x = left;
    drum.group->y = pickerTop_;
    const float halfWidth = app_.platform().contentArea().width / 2;
    // The area moves with its group, so it needs one more pitch for each row after the first: 20
    // rows of 24 give 240 + 19 × 24 = 696, which still reaches the picker's bottom when the last
    // row is in the middle. Without max() an empty drum would compute 0 - 1, which wraps round in
    // std::size_t.
    drum.area = drum.group->insert(
        colouredRect(halfWidth, pickerHeight_ + static_cast<float>(std::max<std::size_t>(drum.rows, 1) - 1) * layout_.pitch,
                   invisible));
    for (std::size_t i = 0; i < labels.size(); ++i) {
        auto text = drum.group->insert(std::make_shared<Text>(app_.platform().textEngine(), labels[i],
                                                              TextStyle{d.myFonts.sansBold, d.fontSize.baseFont},
                                                              width, align));
        text->color = black;
        text->isHitTestable = false;
        // i counts from 0 here, while a drum's chosen row counts from 1.
        text->y = pickerHeight_ / 2 + static_cast<float>(i) * layout_.pitch - text->height() / 2;
    }
    // Holds the drum by reference, so the Drum passed in has to live as long as its display
    // objects, as the members amount_ and unit_ do.
    drum.area->touchListener = [this, &drum](const TouchEvent& e) { return onDrumTouch(drum, e); };
}

void P3_mengeeinheit::buildTitleBand()
{
    const DesignTokens& d = app_.design();
    const float width = app_.platform().contentArea().width;
    const float top = d.screenOffset.top;
    auto band = view().insert(colouredRect(width, titleBandHeight, DesignTokens::Orange100.color()));
    band->y = top;
    const auto titleAt = [&](float size) {
        return std::make_shared<Text>(app_.platform().textEngine(), app_.navigationState().addIngred.title,
                                      TextStyle{d.myFonts.sansBold, size}, d.layoutWidth, TextAlign::center);
    };
    auto title = titleAt(d.fontSize.baseFont * layout_.titleFontFactor);
    // A title too long for one line takes the base font, in the whole lines the band holds.
    if (title->layout().lines.size() > 1) {
        // The first text served to measure and is dropped; just the final one goes into the view.
        // On tablets the font factor is 1, so the size stays and the height limit of 50 - 2 × 8 =
        // 34 makes the difference.
        title = titleAt(d.fontSize.baseFont);
        title->setMaxHeight(titleBandHeight - 2 * titleBandPadding);
    }
    view().insert(title);
    title->color = white;
    title->x = d.screenPadding.left;
    title->y = top + (titleBandHeight - title->height()) / 2;
}

void P3_mengeeinheit::buildBottomArea(float top)
{
    const DesignTokens& d = app_.design();
    const float width = app_.platform().contentArea().width;
    // What the title band and the picker leave over: 480 - 50 - 240 = 190 on a phone, where the
    // icon of 160 has 15 above and below it.
    const float height = d.layoutHeight - titleBandHeight - pickerHeight_;
    auto bottom = view().insert(colouredRect(width, height, DesignTokens::Orange100.color()));
    bottom->y = top;
    // Takes the touches around the icon, since the drums' touch areas run on beneath this one.
    bottom->touchListener = [](const TouchEvent&) { return true; };

    confirm_ = view().insert(std::make_shared<Image>("images/icon_einkauf_erledigt.png", confirmSize, confirmSize));
    confirm_->tint = DesignTokens::Orange20.color();
    confirm_->alpha = confirmRestingAlpha;
    confirm_->x = (width - confirmSize) / 2;
    confirm_->y = top + (height - confirmSize) / 2;
    EventLoop& loop = app_.loop();
    // The handlers below copy this lambda, as they run after the method has returned. loop refers
    // to the app's event loop, not to a local object.
    const auto fade = [this, &loop](float alpha) {
        loop.tween(confirm_, {.timeMs = confirmFadeMs, .alpha = alpha}, owner());
    };
    handOverTouch(confirm_, app_.platform().touches(),
                  HandOverTouch{.handOverDistance = confirmHandOverDistance,
                                .beyond = BeyondDistance::letGo,
                                .press = [fade] { fade(1); },
                                .dragAway = [fade] { fade(confirmRestingAlpha); },
                                .release =
                                    [this, fade] {
                                        fade(confirmRestingAlpha);
                                        confirm();
                                    }});
}

// At 0 the first row is in the middle, and each further row takes off one pitch, so row 3 on a
// phone stands at -48.
float P3_mengeeinheit::drumOffset(const Drum& drum) const { return drum.group->y - pickerTop_; }

// The drum follows the finger without momentum; the row nearest at the release is chosen at once.
bool P3_mengeeinheit::onDrumTouch(Drum& drum, const TouchEvent& event)
{
    switch (event.phase) {
    case TouchPhase::began:
        app_.platform().touches().setFocus(drum.area, event.id);
        // A finger may catch the drum while it still slides. Without the cancel the tween would go
        // on pulling against it, and heldOffset has to be read from where the drum has stopped.
        if (drum.settling) {
            app_.loop().cancelTween(*drum.settling);
            drum.settling.reset();
        }
        drum.heldOffset = drumOffset(drum);
        break;
    case TouchPhase::moved: {
        // Reckoned from the start of the touch, not from the last move, so clamping adds up no
        // error: held at -48, a finger 30 further down gives -18.
        const float offset = std::clamp(drum.heldOffset + (event.y - event.yStart),
                                        drumOffsetMin(drum.rows, layout_.pitch, layout_.overscrollRows),
                                        drumOffsetMax(layout_.pitch, layout_.overscrollRows));
        drum.group->y = pickerTop_ + offset;
        break;
    }
    case TouchPhase::ended:
    case TouchPhase::cancelled:
        app_.platform().touches().releaseFocus(event.id);
        // At -18 with a pitch of 24, row 2 at -24 is nearer than row 1 at 0. The choice holds
        // before the slide ends, so confirm need not wait for it. A cancelled touch takes the same
        // path, which keeps the drum from resting between rows.
        drum.chosen = drumRowAt(drumOffset(drum), layout_.pitch, drum.rows);
        if (&drum == &amount_) {
            useUnitDrum(!amountRows().at(drum.chosen - 1).isWord());
        }
        settle(drum);
        break;
    }
    return true;
}

void P3_mengeeinheit::settle(Drum& drum)
{
    Drum* settling = &drum;
    // The handle is kept so that the next touch can stop the slide, and cleared on completion so
    // that a finished tween is not cancelled.
    drum.settling = app_.loop().tween(drum.group,
                                      {.timeMs = layout_.settleMs,
                                       .easing = Easing::outQuad,
                                       .y = pickerTop_ + drumOffsetOf(drum.chosen, layout_.pitch),
                                       .onComplete = [settling] { settling->settling.reset(); }},
                                      owner());
}

// unit_.chosen is left alone, so the unit picked earlier is in force again once the amount is no
// longer a word.
void P3_mengeeinheit::useUnitDrum(bool inUse)
{
    unit_.group->alpha = inUse ? 1.0f : dimmedDrumAlpha;
    unit_.area->isHitTestable = inUse;
}

// Stores once a visit; a failed store says so and keeps the choice on screen.
void P3_mengeeinheit::confirm()
{
    if (stored_) {
        return;
    }
    NavigationState& state = app_.navigationState();
    const StoredAmount choice = storedAmountAndUnit(amount_.chosen, units_, unit_.chosen);
    if (!storeOwnEntry(app_.olvDataBase(), state.addIngred.ID, state.addIngred.title, choice)) {
        // Without alerts on the platform the failure passes without a message, but the scene stays
        // open all the same.
        if (Alerts* alerts = app_.platform().alerts()) {
            alerts->show({.title = "Zutat nicht gespeichert",
                          .message = "Die Zutat konnte nicht auf der Planerliste gespeichert werden.",
                          .buttons = {"OK"},
                          .onComplete = {}});
        }
        return;
    }
    // Set after the store has succeeded, so a failed one can be tried again, while another tap
    // during the slide back returns early and adds no second entry.
    stored_ = true;
    state.NavTitleForward = false;
    app_.scenes().switchToScene("P1_planer", SceneTransition::slideBack, state.SceneTransitionTime);
}

} // namespace olv
