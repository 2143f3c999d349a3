#pragma once

#include "platform/display/text.h"
#include "platform/loop/event_loop.h"
#include "shell/navigation/nav_bar_layout.h"

#include <string>

namespace olv {

// The bar's title change: the incoming text takes the new title and travels from
// TitleIndentX + direction × travel to TitleIndentX while it fades in; the shown
// text travels the other way while it fades out. When done, the shown text holds
// the new title at TitleIndentX, fully opaque, and the incoming text waits
// transparent at its start place again. direction +1 comes in from the right, −1
// from the left; travel 0 cross-fades in place. A change that starts while another
// runs does not cancel it.
void animateNavTitle(EventLoop& loop, const Owner& owner, const TextPtr& current, const TextPtr& incoming,
                     const NavBarLayout& layout, const std::string& newTitle, int direction, float travel);

} // namespace olv
