/*
 * Builds a scrolling menu page from a table of entries and wires each row to a scene or a web
 * page. onCreate makes the page frame first; the layout helpers then work downwards from its
 * cursor, each leaving it below what it placed. Entering and leaving only hand the scene's options
 * to the navigation. A row's touch handler works on its own copy of the entry, long after the
 * layout is done.
 */
#include "info/M1_mehrstart.h"

#include "platform/display/image.h"
#include "platform/display/text.h"
#include "shell/app.h"
#include "shell/links/confirm_leave_app.h"
#include "shell/links/web_address.h"
#include "shell/touch/fading_press.h"

#include <algorithm>

namespace olv {
namespace {

SceneOptions mehrOptions(std::string sceneName)
{
    return SceneOptions{
        .NavTitle = "Mehr",
        .BackButtonTarget = "",
        .BackButtonisVisible = true,
        .BackButtonTitle = "",
        .OptionButtonTarget = "",
        .OptionButtonTitle = "",
        .ChapterNr = "11",
        .PutintoNavPath = true,
        .SwipeList = SwipeListSource::none,
        .SceneName = std::move(sceneName),
    };
}

constexpr float rowHeightPhone = 64.0f;
constexpr float rowHeightTablet = 80.0f;
constexpr float rowTextIndent = 7.0f;
// Covers the 60 of the icon and leaves 12 over. As the text starts 7 in from the left, 5 remain
// between the column and the icon.
constexpr float rowTextInset = 72.0f; // the text column leaves room for the icon
constexpr float rowIconSize = 60.0f;
constexpr float arrowSize = 15.0f;
constexpr float arrowGap = 2.0f;       // right of a web row's subtitle, and below its top
constexpr float rowTitleTop = 10.0f;
constexpr float rowSubtitleGap = 3.0f;
constexpr float rowBottomPadding = 8.0f; // below the subtitle, when it reaches lower than the row
// Negative, so the title starts slightly above the point where the frame begins.
constexpr float headerTitleTop = -5.0f;  // from the page's start
constexpr float headerTitleGap = 10.0f;
constexpr float headerBottomGap = 15.0f;
constexpr float dividerAlpha = 0.3f;
constexpr float pageEndGap = 30.0f;

// The stored titles are in capitals but for the web rows: a to z become A to Z, and
// nothing else changes (the umlauts are capitals already).
std::string capitalsAtoZ(std::string_view title)
{
    std::string shown(title);
    // Works byte by byte, which suits UTF-8: the bytes of an umlaut all lie outside a to z, so
    // they pass through unchanged. The result has as many bytes as the title.
    std::transform(shown.begin(), shown.end(), shown.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return shown;
}

} // namespace

// The scene's own name is fixed, while the options take the name of the scene that is active
// during construction.
M1_mehrstart::M1_mehrstart(App& app)
    : Scene("M1_mehrstart"), app_(app), options_(mehrOptions(app.scenes().activeSceneName()))
{
}

void M1_mehrstart::onCreate()
{
    const DesignTokens& design = app_.design();
    const Color page = design.Mehr.screenBg.color();
    const PageScrollerSpec spec{.background = page, .topArea = page, .bottomFiller = page};
    // Has to come before the layout calls, which all use frame_ without checking it.
    frame_ = std::make_unique<PageScroller>(view(), app_.loop(), app_.platform().touches(), design,
                                            app_.platform().contentArea(), spec);
    layOutHeader();
    // One divider under the header and one after each row, so the list has a line above its first
    // row and below its last.
    layOutDivider();
    for (const MehrMenuEntry& entry : mehrMenuEntries) {
        layOutRow(entry);
        layOutDivider();
    }
    // The gap is added before finish(), so that it belongs to the page when the frame is closed.
    frame_->advance(pageEndGap);
    frame_->finish();
}

void M1_mehrstart::onWillEnter()
{
    app_.navigation().updateNavigation(options_);
}

void M1_mehrstart::onWillExit()
{
    app_.navigation().updateNavPath(options_);
}

void M1_mehrstart::layOutHeader()
{
    const DesignTokens& design = app_.design();
    const auto& engine = app_.platform().textEngine();
    auto title = std::make_shared<Text>(engine, "Olvenar!",
                                        TextStyle{design.myFonts.serifRegular, design.fontSize.screenTitle},
                                        design.layoutWidth);
    auto subtitle = std::make_shared<Text>(engine, "Mehr über die Initiative des Vrakamts\nund diese App",
                                           TextStyle{design.myFonts.sansItalic, design.fontSize.recipeCatTitle},
                                           design.layoutWidth);
    for (const TextPtr& text : {title, subtitle}) {
        text->color = design.Mehr.textFontColor.color();
        text->x = design.screenPadding.left;
    }
    frame_->advance(headerTitleTop);
    // The title's own height is part of the step, so a title that wraps pushes the subtitle down
    // instead of running into it.
    frame_->place(title, title->height() + headerTitleGap);
    frame_->place(subtitle, subtitle->height() + headerBottomGap);
}

// Two screen pixels high, at the text colour's 0.3.
void M1_mehrstart::layOutDivider()
{
    const DesignTokens& design = app_.design();
    // The scale converts screen pixels to content units: at 0.5 units per pixel the line is 1 unit
    // thick.
    const float thickness = 2.0f * app_.platform().contentArea().scale;
    auto line = std::make_shared<Rect>(design.layoutWidth, thickness);
    line->fill = design.Mehr.textFontColor.color();
    line->alpha = dividerAlpha;
    line->x = design.screenPadding.left;
    frame_->place(line, thickness);
}

// Lays out one row at the frame's cursor. The touch area goes in first with its minimum height,
// the texts are measured, and the area grows if they need more. The icon and the final advance
// depend on that height, so they must stay after the growth step.
void M1_mehrstart::layOutRow(const MehrMenuEntry& entry)
{
    const DesignTokens& design = app_.design();
    const auto& engine = app_.platform().textEngine();
    const float left = design.screenPadding.left;
    // Read once: the pieces below are inserted straight into the content, and the cursor stays put
    // until the advance at the end.
    const float top = frame_->y();
    Group& content = frame_->content();

    auto area = content.insert(
        std::make_shared<Rect>(design.layoutWidth, app_.device().isTablet ? rowHeightTablet : rowHeightPhone));
    area->fill = design.Mehr.titleBg.color();
    area->alpha = 0.0f; // invisible, yet it takes the touches
    area->x = left;
    area->y = top;

    const float textWidth = design.layoutWidth - rowTextInset;
    auto title = content.insert(std::make_shared<Text>(engine, capitalsAtoZ(entry.title),
                                                       TextStyle{design.myFonts.sansBold, design.fontSize.baseFont},
                                                       textWidth));
    title->color = DesignTokens::Green100.color();
    title->x = left + rowTextIndent;
    title->y = top + rowTitleTop;

    // The web rows' subtitles stay on one line, with the arrow right after them.
    const TextStyle subtitleStyle{design.myFonts.sansItalic, design.fontSize.baseFont};
    // A web row passes 0 as the width, which leaves the line unwrapped; width() is then the length
    // of the text, and the arrow can follow it.
    auto subtitle = content.insert(std::make_shared<Text>(engine, std::string(entry.subtitle), subtitleStyle,
                                                          entry.isWebRow() ? 0.0f : textWidth));
    subtitle->color = design.Mehr.textFontColor.color();
    subtitle->x = title->x;
    subtitle->y = title->y + title->height() + rowSubtitleGap;
    if (entry.isWebRow()) {
        auto arrow = content.insert(std::make_shared<Image>("images/icon_linkpfeil.png", arrowSize, arrowSize));
        arrow->tint = DesignTokens::Green100.color();
        arrow->x = subtitle->x + subtitle->width() + arrowGap;
        arrow->y = subtitle->y + arrowGap;
    }

    const float subtitleBottom = subtitle->y + subtitle->height();
    // On a phone, a subtitle ending 70 below the top needs 78, more than the 64 of the row, so the
    // area grows to 78. One ending at 50 needs 58 and changes nothing.
    if (subtitleBottom + rowBottomPadding > top + area->height()) {
        area->setSize(design.layoutWidth, subtitleBottom + rowBottomPadding - top);
    }

    auto icon = content.insert(
        std::make_shared<Image>("images/" + std::string(entry.icon), rowIconSize, rowIconSize));
    icon->tint = DesignTokens::Green100.color();
    icon->x = left + design.layoutWidth - rowIconSize;
    // Centred on the final height: 2 below the top in a row of 64, 9 below it in a row of 78.
    icon->y = top + (area->height() - rowIconSize) * 0.5f;

    wireRowTouch(area, entry);
    // Appended as the rows are built, which gives rowAreas() its menu order.
    rowAreas_.push_back(area);
    // Uses the grown height, so the next divider starts below the whole row.
    frame_->advance(area->height());
}

// A row holds the touch while the finger stays within 20; a release opens its
// scene, or asks before leaving for its web page.
void M1_mehrstart::wireRowTouch(const RectPtr& area, const MehrMenuEntry& entry)
{
    // The rest alpha of 0 matches the alpha the area was laid out with, so a row is invisible
    // again after a press. Pressing shows the area's fill at 0.2.
    fadingPressTouch(area, app_.platform().touches(), app_.loop(), owner(),
                     FadingPress{.handOverDistance = rowHandOverDistance,
                                 .pressedAlpha = rowPressedAlpha,
                                 .restAlpha = 0.0f,
                                 .fadeMs = rowFadeMs},
                     [&app = app_, entry] {
                         if (!entry.isWebRow()) {
                             app.scenes().switchToScene(std::string(entry.scene), SceneTransition::slideForward,
                                                        app.navigationState().SceneTransitionTime);
                             // Rows without a web page end here, so the question about leaving is
                             // asked for web rows alone.
                             return;
                         }
                         confirmLeaveApp(app, webPage(app.settings().initiativeHomeUrl, entry.webPath),
                                         entry.questionTitle, entry.questionMessage);
                     });
}

} // namespace olv
