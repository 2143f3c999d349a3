#pragma once

#include "platform/display/color.h"
#include "platform/display/group.h"
#include "platform/display/shapes.h"
#include "platform/loop/event_loop.h"
#include "platform/touch/touch_dispatcher.h"
#include "platform/widgets/scroll_view.h"
#include "shell/design/design_tokens.h"

namespace olv {

// The page's three colours and its scrolling.
struct PageScrollerSpec {
    Color background;   // behind the page, over the whole screen; does not scroll
    Color topArea;      // above the page's first line, under the status and navigation bars
    Color bottomFiller; // below the page's content
    float friction = 0.95f;
    ScrollView::Listener listener; // the scene's page swipe
};

// The page frame most scenes build: a full-screen vertical scroll view whose
// content reaches half a screen beyond the visible area at both ends, whose first
// line sits below the navigation bar, and which is at least one screen high.
//
// The scene adds its content to content() downwards from y() (which starts at
// scrollerLayout.ContentStart), advancing y() as it goes, then calls finish().
// Whatever must stay above the page is added to the scene's view after the frame.
class PageScroller {
public:
    PageScroller(Group& sceneView, EventLoop& loop, TouchDispatcher& touches, const DesignTokens& design,
                 const ContentArea& area, PageScrollerSpec spec);

    Group& content() { return *content_; }
    ScrollView& scrollView() { return *scroller_; }
    const ScrollViewPtr& scrollViewPtr() const { return scroller_; }

    // The running y position of the layout in the content.
    float y() const { return y_; }
    void advance(float height) { y_ += height; }
    // Places `object` at the running position (its x stays) and advances by `height`.
    void place(const DisplayObjectPtr& object, float height);

    // Raises y to at least one screen, closes the page with the bottom filler and
    // gives the scroll view its content height (the filler's lower edge). Returns
    // the filler, for pages that move or recolour it later.
    RectPtr finish();

private:
    const DesignTokens& design_;
    ContentArea area_;
    Color bottomFiller_;
    GroupPtr content_;
    ScrollViewPtr scroller_;
    float y_;
};

} // namespace olv
