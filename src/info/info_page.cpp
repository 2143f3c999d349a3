/*
 * Builds a scrolling information page from top to bottom around one layout cursor. infoTitleBlock
 * comes first; each add method then places its objects at the cursor and moves it on by the height
 * used plus a gap, and infoPageEnd adds the last gap and finishes the scroll frame. Headings,
 * paragraphs, images, captions and links are recorded in the order of the calls, and the image
 * layer relies on that order later. Taps on links go through followInfoLink, to a scene or to a
 * web address.
 */
#include "info/info_page.h"

#include "shell/app.h"
#include "shell/links/confirm_leave_app.h"
#include "shell/text/uppercase.h"
#include "shell/touch/fading_press.h"
#include "shell/touch/page_swipe.h"

#include <algorithm>

namespace olv {
namespace {

constexpr std::string_view missingHeading = "Kein Text definiert";
constexpr std::string_view missingText = "Kein Text definiert.";
constexpr std::string_view placeholderImage = "icon_platzhalter.png";

// Returns a view of one of its two arguments and owns nothing, so the chosen text has to outlive
// the result. Only an empty text is replaced; one made of spaces is kept.
std::string_view orPlaceholder(std::string_view text, std::string_view placeholder)
{
    return text.empty() ? placeholder : text;
}

PageScrollerSpec frameSpec(App& app, const SceneOptions& options, InfoPageFrame frame)
{
    const DesignTokens::MehrTokens& mehr = app.design().Mehr;
    // A listener passed by the caller takes the place of swiping between scenes. The frame is
    // taken by value so that the default can be filled in and then moved out.
    if (!frame.listener) {
        frame.listener = pageSwipeSceneList(app.navigationState(), app.scenes(), options);
    }
    return PageScrollerSpec{.background = mehr.screenBg.color(),
                            .topArea = mehr.titleBg.color(),
                            .bottomFiller = mehr.screenBg.color(),
                            .friction = frame.friction,
                            .listener = std::move(frame.listener)};
}

} // namespace

// A target scene wins over a url when both are given. With neither, the link leads to the
// initiative's home page.
void followInfoLink(App& app, const std::string& url, const std::string& targetScene)
{
    if (!targetScene.empty()) {
        NavigationState& state = app.navigationState();
        // Set before the switch starts, so that the title animation is already off when the change
        // of scene reads it.
        state.NavTitleHorizAnimation = false;
        app.scenes().switchToScene(targetScene, SceneTransition::fadeThrough, state.SceneTransitionTime);
        return;
    }
    confirmLeaveApp(app, url.empty() ? app.settings().initiativeHomeUrl : url);
}

InfoPage::InfoPage(App& app, Group& sceneView, const Owner& owner, const SceneOptions& options, InfoPageFrame frame)
    : app_(app), owner_(owner), layout_(layoutFor(app.device().isTablet)),
      frame_(sceneView, app.loop(), app.platform().touches(), app.design(), app.platform().contentArea(),
             frameSpec(app, options, std::move(frame)))
{
}

// Creates and inserts a text at the left page margin, but sets no y and leaves the cursor alone;
// the caller has to do both, by hand or through frame_.place. The height follows from the wrap
// width and can be read at once.
TextPtr InfoPage::text(std::string_view text, const std::string& font, float size, float wrapWidth)
{
    auto object = std::make_shared<Text>(app_.platform().textEngine(), std::string(text), TextStyle{font, size},
                                         wrapWidth);
    object->x = app_.design().screenPadding.left;
    content().insert(object);
    return object;
}

// Only these three values depend on the device; the other fields of Layout keep their defaults on
// both.
InfoPage::Layout InfoPage::layoutFor(bool isTablet)
{
    if (isTablet) {
        return {.imageFolder = "imagestablet/", .titleIconSize = 120.0f, .titleIconRightInset = 30.0f};
    }
    return {.imageFolder = "images/", .titleIconSize = 80.0f, .titleIconRightInset = 0.0f};
}

// The band behind the title, with the chapter icon at its top right; it ends 15 below
// the subtitle or 10 below the icon, whichever is lower.
void InfoPage::infoTitleBlock(const InfoTitleBlock& block)
{
    const DesignTokens& design = app_.design();
    const ContentArea& area = app_.platform().contentArea();
    const float start = layoutCursor();
    const Layout& l = layout_;

    // Inserted before the icon and the texts so that it lies behind them, with height 0 because
    // its real height is known only once the subtitle has been wrapped.
    auto band = content().insert(std::make_shared<Rect>(area.width, 0.0f));
    band->fill = design.Mehr.titleBg.color();
    // The band begins at LayoutStart while its contents are measured from the cursor, which is why
    // its height is later taken as bandBottom minus its own y.
    band->y = design.scrollerLayout.LayoutStart;

    const float iconSize = l.titleIconSize;
    auto icon = content().insert(
        std::make_shared<Image>(l.imageFolder + "icon_mehr_titel_" + block.iconName + ".png", iconSize, iconSize));
    icon->anchorX = 1.0f;
    icon->x = area.width - l.titleIconRightInset;
    icon->y = start + l.titleIconTop;

    // Keeps both texts clear of the icon: a layout width of 300, an icon of 80 and a gap of 10
    // leave 210.
    const float wrap = design.layoutWidth - iconSize - l.titleIconGap;
    auto title = text(block.title, design.myFonts.serifRegular, design.fontSize.screenTitle, wrap);
    title->color = white;
    title->y = start + l.titleTop;
    auto subtitle = text(block.subtitle, design.myFonts.sansItalic, design.fontSize.recipeCatTitle, wrap);
    subtitle->color = white;
    subtitle->y = title->y + title->height() + l.subtitleGap;

    const float subtitleBottom = subtitle->y + subtitle->height();
    const float iconBottom = icon->y + iconSize;
    // The lower of the two edges decides which margin applies. An icon ending at 110 beside a
    // subtitle ending at 100 gives 120; a subtitle ending at 112 gives 127.
    const float bandBottom =
        subtitleBottom > iconBottom ? subtitleBottom + l.bandBelowSubtitle : iconBottom + l.bandBelowIcon;
    band->setSize(area.width, bandBottom - band->y);
    // advance takes a distance, not a position. Subtracting the cursor turns the wanted position
    // into one; the image and link methods do the same.
    advance(bandBottom + block.gapAfter - layoutCursor());
}

void InfoPage::addInfoTitle(std::string_view heading)
{
    const DesignTokens& design = app_.design();
    // The first heading gets no space above it, since the title block or the step before has set
    // the distance. From the second on, headings_ is filled and the gap applies.
    if (!headings_.empty()) {
        advance(design.Mehr.typoPadding.aboveHeading);
    }
    // The placeholder is put in before the conversion, so it appears in capitals too.
    auto object = text(transformStringToUppercase(orPlaceholder(heading, missingHeading)), design.myFonts.sansBold,
                       design.fontSize.title2, design.layoutWidth);
    object->color = design.Mehr.titleFontColor.color();
    // The height passed on covers the text and the gap below it, so the next step starts clear of
    // both.
    frame_.place(object, object->height() + design.Mehr.typoPadding.belowHeading);
    headings_.push_back(object);
}

void InfoPage::addInfoText(std::string_view paragraph, InfoTextStyle style, InfoTextGap gap)
{
    const DesignTokens& design = app_.design();
    const std::string& font = style == InfoTextStyle::bold ? design.myFonts.sansBold : design.myFonts.sansRegular;
    auto object = text(orPlaceholder(paragraph, missingText), font, design.fontSize.baseFont, design.layoutWidth);
    object->color = design.Mehr.textFontColor.color();
    // Without the gap the next step starts right under this text, which lets one sentence run on
    // over steps of different style.
    const float after = gap == InfoTextGap::usual ? design.Mehr.typoPadding.belowParagraph : 0.0f;
    frame_.place(object, object->height() + after);
    paragraphs_.push_back(object);
}

// sourceWidth and sourceHeight give only the ratio. A file that is not among the
// resources shows the placeholder, so a page never draws an empty hole.
void InfoPage::addInfoImage(std::string_view file, std::optional<float> sourceWidth,
                            std::optional<float> sourceHeight, InfoImageMode mode, InfoImageGap gap)
{
    const DesignTokens& design = app_.design();
    const ContentArea& area = app_.platform().contentArea();
    const bool tablet = app_.device().isTablet;
    // Kept without its folder, because the image layer forms the name of the sharp file from it
    // with a folder of its own.
    const std::string passed(orPlaceholder(file, placeholderImage));

    float width = design.layoutWidth;
    float x = design.screenPadding.left;
    if (mode == InfoImageMode::wide) {
        // A wide image on a tablet covers half of each side margin. With an area of 768, a layout
        // width of 648 and a left padding of 60, it is 708 wide and starts at 30, leaving 30 at
        // the right as well.
        width = tablet ? design.layoutWidth + (area.width - design.layoutWidth) * 0.5f : area.width;
        x = tablet ? design.screenPadding.left * 0.5f : 0.0f;
    }
    // With both sizes missing the ratio is 2 to 1. Each size falls back on its own, so giving just
    // one mixes it with a default based on the layout width; pass both or neither.
    const float ratioWidth = sourceWidth.value_or(design.layoutWidth);
    const float ratioHeight = sourceHeight.value_or(design.layoutWidth * 0.5f);
    // A source of 280 by 140 at a width of 300 gives a height of 150. A source width of zero would
    // divide by zero and is drawn half as high as wide.
    const float height = ratioWidth > 0.0f ? width * ratioHeight / ratioWidth : width * 0.5f;

    std::string path = layout_.imageFolder + passed;
    const auto resource = app_.platform().files().pathFor(path, Folder::resource);
    // The path has to resolve and the file has to be readable; if either fails, the placeholder
    // from the same device folder is used, at the size already worked out.
    if (!resource || !app_.platform().files().canRead(*resource)) {
        path = layout_.imageFolder + std::string(placeholderImage);
    }
    auto image = content().insert(std::make_shared<Image>(path, width, height));
    image->exactFile = true; // the page's size; its sharp "@" files belong to the image layer
    image->x = x;
    image->y = layoutCursor() + design.Mehr.imagePadding.above;
    float below = design.Mehr.imagePadding.below;
    if (gap == InfoImageGap::doubledOnTablet && tablet) {
        below *= 2.0f;
    }
    advance(image->y + height + below - layoutCursor());
    // The record keeps the name asked for even when the placeholder is on show, so the image layer
    // still looks for the sharp version of that name.
    images_.push_back({.image = image, .imageFile = passed});
}

// 10 below the image it follows: the cursor stands the image's lower gap below it.
void InfoPage::addInfoCaption(std::string_view caption)
{
    const DesignTokens& design = app_.design();
    const std::string_view shown = orPlaceholder(caption, missingText);
    const float size = design.fontSize.baseFont * design.Mehr.imageSubTitle.fontFactor;
    auto object = text(shown, design.myFonts.sansItalic, size, design.layoutWidth);
    object->color = design.Mehr.textFontColor.color();
    object->alpha = design.Mehr.imageSubTitle.alpha;
    // The text moves up but the cursor does not, so the rise is added to the space below. With the
    // cursor at 200, a rise of 10, a height of 30 and a gap of 8, the text covers 190 to 220 and
    // the next step starts at 238.
    object->y = layoutCursor() - layout_.captionRise;
    advance(object->height() + design.Mehr.typoPadding.belowHeading);
    // Stores the text as shown, placeholder included, as the image layer repeats it under the
    // enlarged image.
    captions_.push_back({object, std::string(shown)});
}

void InfoPage::addInfoLink(const InfoLink& link)
{
    const DesignTokens& design = app_.design();
    const float padding = design.buttonHeight.smallButtonPadding;
    const float restAlpha = layout_.linkRestAlpha;

    // Starts with height 0 and is sized after the label, whose wrapped height decides how tall the
    // button gets.
    auto background = content().insert(std::make_shared<Rect>(design.layoutWidth, 0.0f));
    background->fill = DesignTokens::Grey40.color();
    background->alpha = restAlpha;
    background->x = design.screenPadding.left;
    background->y = layoutCursor();

    // One and a half icon widths stay free, so a long label wraps before it reaches the icon.
    auto label = text(link.label, design.myFonts.sansBold, design.fontSize.baseFont,
                      design.layoutWidth - link.iconSize * 1.5f);
    label->color = DesignTokens::Orange100.color();
    label->x += layout_.linkLabelIndent;
    label->y = background->y + padding;
    background->setSize(design.layoutWidth, label->height() + 2.0f * padding);

    auto icon = content().insert(std::make_shared<Image>("images/" + link.iconFile, link.iconSize, link.iconSize));
    icon->tint = DesignTokens::Orange100.color();
    // The same inset is used above, below and to the right of the icon: a button 48 high with an
    // icon of 24 gives 12.
    const float inset = (background->height() - link.iconSize) * 0.5f;
    icon->x = background->x + background->width() - inset - link.iconSize;
    icon->y = background->y + inset;

    links_.push_back({background, link.url, link.targetScene, label, icon});
    // The reference to the last record is needed only during this call. The tap action copies the
    // url and the scene, so links_ may grow and move its records afterwards.
    wireLinkTouch(links_.back(), restAlpha, 1.0f);
    advance(background->y + background->height() + layout_.linkGapAfter - layoutCursor());
}

void InfoPage::addInfoTextLinks(const std::vector<InfoTextLink>& run)
{
    const DesignTokens& design = app_.design();
    const float iconSize = layout_.textLinkIconSize;
    const float labelPadding = layout_.textLinkPadding;
    // Takes back the gap under the paragraph before, so that the links join it directly; the same
    // amount is added again after the run. The run therefore belongs after a paragraph with the
    // usual gap. An empty run leaves the cursor where it was.
    advance(-design.Mehr.typoPadding.belowParagraph);
    for (const InfoTextLink& link : run) {
        auto background = content().insert(std::make_shared<Rect>(design.layoutWidth, 0.0f));
        background->fill = DesignTokens::Grey40.color();
        background->alpha = 0.0f; // invisible at rest, yet it takes the touches
        background->x = design.screenPadding.left;
        background->y = layoutCursor();

        auto label = text(link.label, design.myFonts.sansRegular, design.fontSize.baseFont,
                          design.layoutWidth - iconSize * 1.5f);
        label->color = design.Mehr.textFontColor.color();
        label->y = background->y + labelPadding;
        background->setSize(design.layoutWidth, label->height() + 2.0f * labelPadding);

        auto icon = content().insert(std::make_shared<Image>("images/icon_bu_wwwlink.png", iconSize, iconSize));
        icon->tint = black;
        icon->alpha = layout_.textLinkIconAlpha;
        const float inset = (background->height() - iconSize) * 0.5f;
        icon->x = background->x + background->width() - inset - iconSize;
        icon->y = background->y + inset;

        // The empty target scene makes followInfoLink go by the url.
        links_.push_back({background, link.url, "", label, icon});
        wireLinkTouch(links_.back(), 0.0f, 1.0f);
        // No gap between the rows, so their touch areas adjoin; the padding around each label
        // provides the visible distance.
        advance(background->height());
    }
    advance(design.Mehr.typoPadding.belowParagraph);
}

// Press fades the background in; a drag beyond 10 hands the touch to the page's
// scroll view; a release, or a cancelled touch, fades it back and acts.
void InfoPage::wireLinkTouch(const InfoLinkRecord& link, float restAlpha, float pressedAlpha)
{
    // The action depends neither on this page nor on the record: it holds the app by reference and
    // its own copies of the two strings.
    fadingPressTouch(link.background, app_.platform().touches(), app_.loop(), owner_,
                     FadingPress{.handOverDistance = linkHandOverDistance,
                                 .pressedAlpha = pressedAlpha,
                                 .restAlpha = restAlpha,
                                 .fadeMs = linkFadeMs},
                     [&app = app_, url = link.linkurl, target = link.linktargetscene] {
                         followInfoLink(app, url, target);
                     });
}

// The last call of a page. Calling closePage directly finishes it without the gap at the end.
float InfoPage::infoPageEnd()
{
    advance(layout_.pageEndGap);
    return closePage();
}

float InfoPage::closePage()
{
    frame_.finish();
    // Read after finish(), so the result is the height of the completed content.
    return frame_.scrollView().contentHeight();
}

} // namespace olv
