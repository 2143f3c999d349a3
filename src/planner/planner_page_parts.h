#pragma once

#include "platform/display/color.h"
#include "platform/display/group.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/loop/event_loop.h"
#include "platform/widgets/scroll_view.h"
#include "shell/touch/page_scroller.h"

#include <string>

namespace olv {

class App;

RectPtr filledRect(float width, float height, Color color);

// A text of the app's text engine; a wrap width of 0 keeps it on one line.
TextPtr pageText(App& app, const std::string& content, const std::string& font, float size, Color color,
                 float wrapWidth = 0);

// The object stops taking touches at once, fades to `alpha` and is hidden once faded.
void fadeAndHide(EventLoop& loop, const DisplayObjectPtr& object, float alpha, double timeMs, const Owner& owner);

// The close square of a list header: a highlight for the press, resting invisible,
// under the cross icon, centred in the square.
struct CloseSquare {
    GroupPtr group;
    RectPtr highlight;
    ImagePtr icon;
};
CloseSquare closeSquare(float square, float iconSize, Color highlight, Color iconTint);

// A list closed up by `shift`: the page becomes that much shorter, but no shorter
// than `floor`, without moving the view; a view beyond the new end then scrolls
// back to it. Returns the new content height.
float shortenPage(ScrollView& scroller, float contentHeight, float shift, float floor, double scrollBackMs);

// The orange band at the top of the shopping pages.
struct TitleBandSpec {
    std::string title;
    std::string subtitle;
    std::string icon;     // the file, drawn at the band's top right
    float iconSize = 80;
    float bottomPadding = 40; // below the subtitle
};

// The band from LayoutStart: the icon's top at ContentStart, its right edge at the
// right padding; the title (serif, white) 5 above ContentStart at the left padding
// and the subtitle (italic, white) 10 below it, both as wide as the layout less the
// icon and 10, wrapping. Returns where the band ends; the page does not advance.
float layOutTitleBand(PageScroller& page, App& app, const TitleBandSpec& spec);

} // namespace olv
