/*
 * Lays out the ten golden rules as a scrolling list and opens the detail page of the rule that is
 * tapped. onCreate builds everything once from top to bottom: the heading gives the starting
 * height, and a running y then places lines and rows in turn. Each row wires its own highlight
 * rectangle as the touch target. The chosen number travels to the detail scene through the App's
 * navigation state, not through the scene switch.
 */
#include "knowledge/G1_regelnstart.h"

#include "knowledge/golden_rules.h"
#include "knowledge/page_parts.h"
#include "shell/app.h"
#include "shell/touch/fading_press.h"

#include <string>

namespace olv {
namespace {

SceneOptions rulesListOptions(std::string sceneName)
{
    return SceneOptions{
        .NavTitle = "Goldene Regeln",
        .BackButtonTarget = "",
        .BackButtonisVisible = true,
        .BackButtonTitle = "",
        .OptionButtonTarget = "",
        .OptionButtonTitle = "",
        .ChapterNr = "10",
        .PutintoNavPath = true,
        .SwipeList = SwipeListSource::none,
        .SceneName = std::move(sceneName),
    };
}

constexpr float headingTopAboveContent = 5.0f;
constexpr float lineBelowHeading = 20.0f;
constexpr float numberAboveMiddle = 2.0f;
constexpr float titleGap = 5.0f;    // between the number column and the title
constexpr float titleMargin = 10.0f; // kept free between the title and the picture
constexpr float yearInset = 10.0f;   // the year's right end inside the picture's right edge
constexpr float yearFontFactor = 0.8f;
constexpr float contentEndBelowLastLine = 20.0f;
constexpr int ruleWithYear = 7;

// Row and column sizes are fixed per device class, but on phones the line thickness follows the
// content area's scale. The result is read once, in the constructor.
G1_regelnstart::Layout rulesListLayout(const DeviceFlags& device, const ContentArea& area)
{
    const float devicePixels = 2.0f * area.scale;
    if (device.isTablet) {
        return {.rowHeight = 68, .numberColumn = 60, .numberSize = 46, .picture = 60, .lineThickness = 2};
    }
    return {.rowHeight = 64, .numberColumn = 50, .numberSize = 42, .picture = 60, .lineThickness = devicePixels};
}

} // namespace

// name() can be used here because the Scene base is initialised before the members.
G1_regelnstart::G1_regelnstart(App& app, const std::string& sceneName)
    : Scene(sceneName), app_(app), options_(rulesListOptions(name())),
      layout_(rulesListLayout(app.device(), app.platform().contentArea()))
{
}

void G1_regelnstart::onCreate()
{
    const Color green = DesignTokens::Green100.color();
    page_ = std::make_unique<PageScroller>(view(), app_.loop(), app_.platform().touches(), app_.design(),
                                           app_.platform().contentArea(),
                                           PageScrollerSpec{.background = green,
                                                            .topArea = green,
                                                            .bottomFiller = green,
                                                            .listener = [](const ScrollEvent&) {}});
    // From here y is the single layout position, counted in content coordinates. On tablets a row
    // of 68 and its line of 2 make a step of 70, so the ten rows take 700 below the first line.
    float y = layOutHeading() + lineBelowHeading;
    layOutLine(y);
    y += layout_.lineThickness;
    for (int number = 1; number <= 10; ++number) {
        layOutRow(number, y);
        y += layout_.rowHeight;
        layOutLine(y);
        y += layout_.lineThickness;
    }
    // Rows are placed by absolute y, while advance() takes a height. Subtracting the scroller's
    // cursor puts the page end 20 below the last line; this must come before finish().
    page_->advance(y + contentEndBelowLastLine - page_->y());
    page_->finish();
}

void G1_regelnstart::onWillEnter()
{
    app_.navigation().updateNavigation(options_);
}

void G1_regelnstart::onWillExit()
{
    app_.navigation().updateNavPath(options_);
}

// Returns the heading's measured bottom, so the list moves down by itself if the font or the
// number of text lines changes.
float G1_regelnstart::layOutHeading()
{
    const DesignTokens& design = app_.design();
    auto heading = page_->content().insert(pageText(app_.platform().textEngine(),
                                                    "10 goldene Regeln,\num Lebensmittelabfälle\nzu vermeiden",
                                                    design.myFonts.serifRegular, design.fontSize.screenTitle, white,
                                                    design.layoutWidth));
    heading->x = design.screenPadding.left;
    heading->y = design.scrollerLayout.ContentStart - headingTopAboveContent;
    return bottomOf(*heading);
}

void G1_regelnstart::layOutLine(float y)
{
    const DesignTokens& design = app_.design();
    auto line = page_->content().insert(
        pageRect(design.layoutWidth, layout_.lineThickness, DesignTokens::Green40.color()));
    line->x = design.screenPadding.left;
    line->y = y;
}

void G1_regelnstart::layOutRow(int number, float top)
{
    const DesignTokens& design = app_.design();
    const auto& engine = app_.platform().textEngine();
    const float left = design.screenPadding.left;
    const float middle = top + layout_.rowHeight / 2.0f;
    Group& content = page_->content();

    // The highlight covers the full row, so a press anywhere on it counts. It starts at alpha 0,
    // the same rest value that wireRow fades back to; change both together.
    auto highlight = content.insert(pageRect(design.layoutWidth, layout_.rowHeight, DesignTokens::DarkGreen100.color()));
    highlight->x = left;
    highlight->y = top;
    highlight->alpha = 0.0f;
    wireRow(highlight, number);

    auto digits = content.insert(pageText(engine, std::to_string(number), design.myFonts.sansBold, layout_.numberSize,
                                          DesignTokens::DarkGreen100.color()));
    digits->anchorX = 0.5f;
    digits->anchorY = 0.5f;
    // With its anchor in the middle, the number is centred in its column, so "10" and "1" share
    // one axis.
    digits->x = left + layout_.numberColumn / 2.0f;
    digits->y = middle - numberAboveMiddle;

    // find() can return null; the row then keeps its number, picture and touch with an empty
    // title, and the rows below don't shift.
    const GoldenRule* rule = goldenRules().find(number);
    // The wrap width leaves out both columns and titleMargin, and titleGap uses up part of that
    // margin. On tablets the title starts at 65 and is 130 narrower than the row, so it ends at
    // least 5 before the 60 wide picture.
    auto title = content.insert(pageText(engine, rule ? rule->listTitle : std::string(), design.myFonts.sansBold,
                                         design.fontSize.baseFont, white,
                                         design.layoutWidth - layout_.numberColumn - layout_.picture - titleMargin));
    title->anchorY = 0.5f;
    title->x = left + layout_.numberColumn + titleGap;
    title->y = middle;

    auto picture = content.insert(std::make_shared<Image>(
        "images/icon_regeln_liste_" + std::to_string(number) + ".png", layout_.picture, layout_.picture));
    picture->anchorX = 1.0f;
    picture->anchorY = 0.5f;
    picture->x = left + design.layoutWidth;
    picture->y = middle;
    // The year is placed from the picture's x and y, so this has to follow their assignment.
    if (number == ruleWithYear) {
        drawYear(*picture);
    }
}

// The year of the day the list is built, on rule 7's calendar picture.
void G1_regelnstart::drawYear(const Image& picture)
{
    const DesignTokens& design = app_.design();
    auto year = page_->content().insert(pageText(app_.platform().textEngine(),
                                                 std::to_string(app_.platform().localDate().year),
                                                 design.myFonts.sansBold, yearFontFactor * design.fontSize.baseFont,
                                                 DesignTokens::Green100.color()));
    year->anchorX = 1.0f;
    year->anchorY = 0.5f;
    // picture.x is the picture's right edge here, because layOutRow anchors it at 1; a different
    // anchor there would move the year.
    year->x = picture.x - yearInset;
    year->y = picture.y;
}

void G1_regelnstart::wireRow(const RectPtr& highlight, int number)
{
    fadingPressTouch(highlight, app_.platform().touches(), app_.loop(), owner(),
                     FadingPress{.handOverDistance = handOverDistance,
                                 .pressedAlpha = highlightAlpha,
                                 .restAlpha = 0.0f,
                                 .fadeMs = highlightFadeMs},
                     [this, number] { openRule(number); });
}

void G1_regelnstart::openRule(int number)
{
    NavigationState& state = app_.navigationState();
    // The number must be set before the switch, since the detail scene reads it in its onWillEnter
    // to choose the rule.
    state.ruleSceneID = number;
    app_.scenes().switchToScene("G2_regelndetail", SceneTransition::slideForward, state.SceneTransitionTime);
}

} // namespace olv
