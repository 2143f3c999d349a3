/*
 * Shows one golden rule with its number, name and text, and below them a picture or, for rule 1, a
 * button to the shopping planner. The rule is chosen by ruleSceneID in the App's navigation state,
 * which the list sets and a swipe steps on. Each onWillEnter repairs that number, updates the
 * navigation and rebuilds the page from nothing. The layout methods hand the bottom of what they
 * placed to the next one, so the page grows with its texts.
 */
#include "knowledge/G2_regelndetail.h"

#include "knowledge/golden_rules.h"
#include "knowledge/page_parts.h"
#include "shell/app.h"
#include "shell/touch/fading_press.h"
#include "shell/touch/page_swipe.h"

#include <algorithm>
#include <cmath>

namespace olv {
namespace {

SceneOptions rulePageOptions(std::string sceneName)
{
    return SceneOptions{
        .NavTitle = "Goldene Regel",
        .BackButtonTarget = "",
        .BackButtonisVisible = true,
        .BackButtonTitle = "",
        .OptionButtonTarget = "",
        .OptionButtonTitle = "",
        .ChapterNr = "",
        .PutintoNavPath = true,
        .SwipeList = SwipeListSource::none,
        .SceneName = std::move(sceneName),
        .detailID = 0,
    };
}

constexpr float nameGap = 10.0f;        // between the number and the name
constexpr float nameTopAboveContent = 5.0f;
constexpr float nameWrapMargin = 40.0f; // kept free right of the name
constexpr float textTopAboveHeader = 10.0f;
constexpr float pictureBelowText = 20.0f;
constexpr float contentEndBelowPicture = 40.0f;
constexpr float dateLeftOfMiddle = 10.0f;
constexpr float dateBelowMiddle = 1.0f;
constexpr float dateFontFactor = 1.2f;
constexpr float plannerLabelLeft = 15.0f;
constexpr float plannerLabelMargin = 30.0f;
constexpr float plannerIcon = 30.0f;
constexpr int ruleWithPlanner = 1;
constexpr int ruleWithDate = 7;

G2_regelndetail::Layout rulePageLayout(const DeviceFlags& device)
{
    if (device.isTablet) {
        return {.numberSize = 180, .numberOffset = {.x = 24, .y = 44}, .picture = 150, .pictureFolder = "imagestablet/",
                .plannerInset = 40};
    }
    return {.numberSize = 120, .numberOffset = {.x = 12, .y = 32}, .picture = 100, .pictureFolder = "images/",
            .plannerInset = 20};
}

G2_regelndetail::PicturePlace drawnPlace(double uniform)
{
    const int third = std::clamp(static_cast<int>(std::floor(uniform * 3.0)), 0, 2);
    return static_cast<G2_regelndetail::PicturePlace>(third);
}

} // namespace

G2_regelndetail::G2_regelndetail(App& app, const std::string& sceneName)
    : Scene(sceneName), app_(app), options_(rulePageOptions(sceneName)), layout_(rulePageLayout(app.device()))
{
}

void G2_regelndetail::onWillEnter()
{
    // The repair comes first because it also sets NavTitle, which updateNavigation passes on
    // together with detailID.
    const std::int64_t number = repairRuleNumber();
    options_.detailID = number;
    app_.navigation().updateNavigation(options_);
    // Without a rule for the number, no build takes place and the view keeps what it held before.
    if (const GoldenRule* rule = goldenRules().find(number)) {
        buildPage(*rule);
    }
}

void G2_regelndetail::onWillExit()
{
    // options_ changes only on entering, so the path records the title and detailID of the rule
    // shown here, even when ruleSceneID has already moved on.
    app_.navigation().updateNavPath(options_);
}

// A number outside 1 to 10 shows rule 1 under the plain title.
std::int64_t G2_regelndetail::repairRuleNumber()
{
    NavigationState& state = app_.navigationState();
    // The empty case is tested first, as the two comparisons dereference the optional. The
    // repaired number is written back to the shared state, so later swipes start from a valid
    // rule.
    if (!state.ruleSceneID || *state.ruleSceneID < 1 || *state.ruleSceneID > state.swipeListRulesMax) {
        state.ruleSceneID = 1;
        options_.NavTitle = "Goldene Regel";
    } else {
        options_.NavTitle = "Goldene Regel " + std::to_string(*state.ruleSceneID);
    }
    return *state.ruleSceneID;
}

// Every build replaces the page before it, so that pages never stack.
void G2_regelndetail::buildPage(const GoldenRule& rule)
{
    // The old scroller is destroyed while its display objects are still in the view; only then is
    // the view emptied for the new one.
    page_.reset();
    view().removeAll();
    NavigationState& state = app_.navigationState();
    const Color green = DesignTokens::Green100.color();
    page_ = std::make_unique<PageScroller>(
        view(), app_.loop(), app_.platform().touches(), app_.design(), app_.platform().contentArea(),
        PageScrollerSpec{.background = green,
                         .topArea = green,
                         .bottomFiller = green,
                         .listener = pageSwipeTwin(
                             state, app_.scenes(), options_,
                             [this](SwipeDirection direction) {
                                 // The listener captures this scene, and stepRule only changes the
                                 // number in the shared state. It draws nothing; the new rule
                                 // appears through the next onWillEnter.
                                 return stepRule(direction == SwipeDirection::forward ? 1 : -1);
                             },
                             swipeMs)});
    const float textBottom = layOutHeader(rule);
    const float top = textBottom + pictureBelowText;
    // Rule 1 has the planner button in place of a picture. Both branches return their bottom edge,
    // so the page end is worked out the same way for either.
    const float bottom = rule.number == ruleWithPlanner ? layOutPlannerButton(top) : layOutPicture(rule.number, top);
    // advance() takes a height, so the cursor's present position is subtracted to end the page 40
    // below the last element.
    page_->advance(bottom + contentEndBelowPicture - page_->y());
    page_->finish();
}

// The number, the name beside it and the text below both; returns the text's bottom.
float G2_regelndetail::layOutHeader(const GoldenRule& rule)
{
    const DesignTokens& design = app_.design();
    const auto& engine = app_.platform().textEngine();
    const float left = design.screenPadding.left;
    const float contentStart = design.scrollerLayout.ContentStart;
    Group& content = page_->content();

    // The number goes first because its measured width sets both the start and the wrap width of
    // the name.
    auto number = content.insert(pageText(engine, std::to_string(rule.number), design.myFonts.sansBold,
                                          layout_.numberSize, DesignTokens::DarkGreen100.color()));
    // The large digits are shifted left and up from the content's corner, by 12 and 32 on phones
    // and by 24 and 44 on tablets.
    number->x = left - layout_.numberOffset.x;
    number->y = contentStart - layout_.numberOffset.y;

    // The name starts nameGap after the number but gives up nameWrapMargin of width, so its lines
    // end at least 40 - 10 = 30 before the content's right edge.
    auto name = content.insert(pageText(engine, rule.name, design.myFonts.serifRegular, design.fontSize.screenTitle,
                                        white, design.layoutWidth - number->width() - nameWrapMargin));
    name->x = left + number->width() + nameGap;
    name->y = contentStart - nameTopAboveContent;

    auto text = content.insert(
        pageText(engine, rule.text, design.myFonts.sansRegular, design.fontSize.baseFont, white, design.layoutWidth));
    text->x = left;
    // The lower of the two bottoms counts, as a name wrapped over several lines can reach below
    // the number. The text box then starts 10 above that edge.
    text->y = std::max(bottomOf(*number), bottomOf(*name)) - textTopAboveHeader;
    return bottomOf(*text);
}

// Returns the picture's bottom.
float G2_regelndetail::layOutPicture(int number, float top)
{
    const DesignTokens& design = app_.design();
    auto picture = page_->content().insert(std::make_shared<Image>(
        layout_.pictureFolder + "icon_regeln_detail_" + std::to_string(number) + ".png", layout_.picture,
        layout_.picture));
    const float left = design.screenPadding.left;
    // The place is drawn anew at each build, so the same rule can show its picture elsewhere on
    // the next visit. With a content width of 300 and a picture of 100, the offsets from the left
    // margin are 0, 100 and 200.
    switch (drawnPlace(app_.platform().uniformRandom())) {
    case PicturePlace::left:
        picture->x = left;
        break;
    case PicturePlace::centre:
        picture->x = left + (design.layoutWidth - layout_.picture) / 2.0f;
        break;
    case PicturePlace::right:
        picture->x = left + design.layoutWidth - layout_.picture;
        break;
    }
    picture->y = top;
    // The date is placed from the picture's position, so x and y must be set by now.
    if (number == ruleWithDate) {
        drawDate(*picture);
    }
    return bottomOf(*picture);
}

// Today's date on the calendar sheet: "d.m." over the year.
void G2_regelndetail::drawDate(const Image& picture)
{
    const DesignTokens& design = app_.design();
    const LocalDate today = app_.platform().localDate();
    // Day and month carry no leading zeros: 1 October 2016 reads "1.10." above "2016". The date is
    // taken at build time and renewed with the next entry.
    auto date = page_->content().insert(
        pageText(app_.platform().textEngine(),
                 std::to_string(today.day) + "." + std::to_string(today.month) + ".\n" + std::to_string(today.year),
                 design.myFonts.sansBold, dateFontFactor * design.fontSize.baseFont, DesignTokens::Green100.color(),
                 picture.width()));
    date->anchorY = 0.5f;
    // Only the vertical anchor is centred, so x is where the text box begins. On phones that is 50
    // - 10 = 40 inside the 100 wide picture.
    date->x = picture.x + picture.width() / 2.0f - dateLeftOfMiddle;
    date->y = picture.y + picture.height() / 2.0f + dateBelowMiddle;
}

// Returns the button's bottom.
float G2_regelndetail::layOutPlannerButton(float top)
{
    const DesignTokens& design = app_.design();
    const auto& height = design.buttonHeight;
    // The inset is taken off on both sides, which keeps the button centred in the content width.
    const float width = design.layoutWidth - 2.0f * layout_.plannerInset;
    const float left = design.screenPadding.left + layout_.plannerInset;
    Group& content = page_->content();

    auto button = content.insert(std::make_shared<Rect>(width, height.bigButton));
    button->gradient = DesignTokens::buttonGreen80gradient.gradient();
    button->stroke = DesignTokens::buttonGreen80stroke.color();
    button->strokeWidth = height.bigButtonStroke;
    button->cornerRadius = height.bigButtonRadius;
    // This must equal the restAlpha given to fadingPressTouch below, or the button would change
    // its look after the first press.
    button->alpha = plannerRestAlpha;
    button->x = left;
    button->y = top;

    auto label = content.insert(pageText(app_.platform().textEngine(), "zum Einkaufsplaner", design.myFonts.sansBold,
                                         design.fontSize.bigButtonText, white, width - plannerLabelMargin));
    label->anchorY = 0.5f;
    label->x = left + plannerLabelLeft;
    label->y = top + height.bigButton / 2.0f;
    // Label and icon lie over the button, so they are taken out of hit testing; otherwise touches
    // on them would not reach the rectangle that carries the handler.
    label->isHitTestable = false;

    // The margin that centres the icon vertically is used again at the right, so the icon has
    // equal space above, below and beside it. A button height of 50 would give (50 - 30) / 2 = 10.
    const float iconMargin = (height.bigButton - plannerIcon) / 2.0f;
    auto icon = content.insert(std::make_shared<Image>("images/icon_bu_goldregel1.png", plannerIcon, plannerIcon));
    icon->x = left + width - iconMargin - plannerIcon;
    icon->y = top + iconMargin;
    icon->isHitTestable = false;

    fadingPressTouch(button, app_.platform().touches(), app_.loop(), owner(),
                     FadingPress{.handOverDistance = plannerHandOverDistance,
                                 .pressedAlpha = 1.0f,
                                 .restAlpha = plannerRestAlpha,
                                 .fadeMs = plannerFadeMs},
                     [this] { openPlanner(); });
    return top + height.bigButton;
}

void G2_regelndetail::openPlanner()
{
    app_.chrome().TabBarSetButton(4);
    app_.scenes().switchToScene("P1_planer", SceneTransition::fadeThrough, plannerFadeThroughMs);
}

// One rule on or back, wrapping between 1 and swipeListRulesMax.
bool G2_regelndetail::stepRule(int direction)
{
    NavigationState& state = app_.navigationState();
    // An unset number counts as rule 1, the same default that repairRuleNumber uses.
    const std::int64_t shown = state.ruleSceneID.value_or(1);
    std::int64_t next = shown + direction;
    // With a maximum of 10, a step on from 10 gives 11 and wraps to 1, and a step back from 1
    // gives 0 and wraps to 10.
    if (next > state.swipeListRulesMax) {
        next = 1;
    } else if (next < 1) {
        next = state.swipeListRulesMax;
    }
    state.ruleSceneID = next;
    // Because of the wrapping there is a rule to go to in either direction, so the step is
    // reported as done without a condition.
    return true;
}

} // namespace olv
