/*
 * Builds a page as a fixed background with a scroll view over it, and lays content out from top to
 * bottom. A running y position links the steps: the constructor sets it to the content start,
 * place() and advance() move it down, and finish() turns it into the content height. finish()
 * comes last and once, because each call inserts another filler.
 */
#include "shell/touch/page_scroller.h"

#include <algorithm>

namespace olv {
namespace {

RectPtr filledRect(float width, float height, Color color)
{
    auto rect = std::make_shared<Rect>(width, height);
    rect->fill = color;
    return rect;
}

} // namespace

PageScroller::PageScroller(Group& sceneView, EventLoop& loop, TouchDispatcher& touches, const DesignTokens& design,
                           const ContentArea& area, PageScrollerSpec spec)
    : design_(design), area_(area), bottomFiller_(spec.bottomFiller), y_(design.scrollerLayout.ContentStart)
{
    // Inserted ahead of the scroller, so it lies behind it and stays still while the content
    // moves.
    sceneView.insert(filledRect(area.width, area.height, spec.background));
    scroller_ = std::make_shared<ScrollView>(loop, touches,
                                             ScrollViewOptions{.width = area.width,
                                                               .height = area.height,
                                                               .topInset = -design.scrollerMargin.top,
                                                               .bottomInset = -design.scrollerMargin.bottom,
                                                               .friction = spec.friction});
    scroller_->setListener(std::move(spec.listener));
    content_ = scroller_->contentPtr();
    content_->insert(filledRect(area.width, design.scrollerLayout.LayoutStart, spec.topArea));
    sceneView.insert(scroller_);
}

void PageScroller::place(const DisplayObjectPtr& object, float height)
{
    object->y = y_;
    // An object already in the content is only moved, which keeps its place in the drawing order.
    if (object->parent() != content_.get()) {
        content_->insert(object);
    }
    advance(height);
}

RectPtr PageScroller::finish()
{
    // With LayoutStart 100, visibleScreenHeight 600 and bottomOffset 300, a page ending at 450
    // gets its filler at 700 and a content height of 1000.
    y_ = std::max(y_, design_.scrollerLayout.LayoutStart + design_.visibleScreenHeight);
    auto filler = content_->insert(filledRect(area_.width, design_.scrollerLayout.bottomOffset, bottomFiller_));
    filler->y = y_;
    scroller_->setContentHeight(y_ + design_.scrollerLayout.bottomOffset);
    return filler;
}

} // namespace olv
