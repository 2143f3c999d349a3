/*
 * Makes display pieces for the shopping pages: plain rectangles, texts, a close square and the
 * orange title band, along with a fade-out and the shortening of a scrolled page. The small
 * builders return objects that the caller still has to insert. The title band inserts its own
 * parts into the page and hands back only the place where it ends.
 */
#include "planner/planner_page_parts.h"

#include "platform/display/image.h"
#include "shell/app.h"

#include <algorithm>

namespace olv {
namespace {

constexpr float bandTitleRise = 5;     // the band's title above ContentStart
constexpr float bandSubtitleGap = 10;  // between the band's title and subtitle
constexpr float bandTextIconGap = 10;  // between the band's texts and its icon

} // namespace

RectPtr filledRect(float width, float height, Color color)
{
    auto rect = std::make_shared<Rect>(width, height);
    rect->fill = color;
    return rect;
}

TextPtr pageText(App& app, const std::string& content, const std::string& font, float size, Color color,
                 float wrapWidth)
{
    auto t = std::make_shared<Text>(app.platform().textEngine(), content, TextStyle{font, size}, wrapWidth);
    t->color = color;
    return t;
}

CloseSquare closeSquare(float square, float iconSize, Color highlight, Color iconTint)
{
    auto group = std::make_shared<Group>();
    auto fill = group->insert(filledRect(square, square, highlight));
    // Rests invisible from the start; code that takes the current alpha as the resting one, as
    // makePressable does, then finds 0.
    fill->alpha = 0;
    auto icon = group->insert(std::make_shared<Image>("images/icon_bu_suche_iks_ws15.png", iconSize, iconSize));
    // The spare room is split evenly: a square of 50 with an icon of 20 leaves 15 on each side.
    icon->x = (square - iconSize) / 2;
    icon->y = (square - iconSize) / 2;
    icon->tint = iconTint;
    return CloseSquare{.group = group, .highlight = fill, .icon = icon};
}

void fadeAndHide(EventLoop& loop, const DisplayObjectPtr& object, float alpha, double timeMs, const Owner& owner)
{
    object->isHitTestable = false;
    loop.tween(object,
               {.timeMs = timeMs,
                .alpha = alpha,
                .onComplete =
                    [weak = std::weak_ptr<DisplayObject>(object)] {
                        // The callback holds the object weakly, so a running fade does not keep it
                        // alive; if it is gone by then, nothing is left to hide.
                        if (auto o = weak.lock()) {
                            o->isVisible = false;
                        }
                    }},
               owner);
}

float shortenPage(ScrollView& scroller, float contentHeight, float shift, float floor, double scrollBackMs)
{
    // With a height of 1000, a shift of 300 and a floor of 800 the page becomes 800, not 700.
    const float height = std::max(contentHeight - shift, floor);
    scroller.setContentHeight(height, ContentHeightChange::keepPosition);
    // Offsets grow more negative further down the page: with a bottom offset of -300, a view at
    // -450 lies beyond the new end and scrolls back.
    if (scroller.contentOffset() < scroller.bottomOffset()) {
        scroller.scrollToPosition(scroller.bottomOffset(), scrollBackMs);
    }
    return height;
}

float layOutTitleBand(PageScroller& page, App& app, const TitleBandSpec& spec)
{
    const DesignTokens& d = app.design();
    const float contentWidth = app.platform().contentArea().width;
    const float top = d.scrollerLayout.LayoutStart;
    const float contentTop = d.scrollerLayout.ContentStart;
    const float textWidth = d.layoutWidth - spec.iconSize - bandTextIconGap;
    auto title = pageText(app, spec.title, d.myFonts.serifRegular, d.fontSize.screenTitle, white, textWidth);
    auto subtitle = pageText(app, spec.subtitle, d.myFonts.sansItalic, d.fontSize.recipeCatTitle, white, textWidth);
    auto icon = std::make_shared<Image>(spec.icon, spec.iconSize, spec.iconSize);
    title->x = d.screenPadding.left;
    title->y = contentTop - bandTitleRise;
    subtitle->x = d.screenPadding.left;
    // Placed by the title's measured height, so a title that wraps pushes the subtitle and the
    // band's end down.
    subtitle->y = title->y + title->height() + bandSubtitleGap;
    icon->x = contentWidth - d.screenPadding.right - spec.iconSize;
    icon->y = contentTop;
    const float bottom = subtitle->y + subtitle->height() + spec.bottomPadding;
    // Inserted before the texts and the icon so that it lies beneath them.
    auto band = page.content().insert(filledRect(contentWidth, bottom - top, DesignTokens::Orange100.color()));
    band->y = top;
    page.content().insert(title);
    page.content().insert(subtitle);
    page.content().insert(icon);
    return bottom;
}

} // namespace olv
