#pragma once

#include "platform/display/display_object.h"
#include "platform/loop/event_loop.h"
#include "platform/widgets/table_view.h"

#include <cstddef>
#include <functional>

namespace olv {

// Row press and release highlights of a table view. A row holds, above the table's
// own row background, its base fill, its highlight layer (hidden at rest) and its
// other elements; the pattern acts on the highlight layer and on the element drawn
// directly above it.
struct TableRowTouch {
    float pressedAlpha = 1.0f; // the highlight's opacity while pressed
    // The highlight layer of a drawn row; null for rows that are no item (headings).
    std::function<DisplayObjectPtr(std::size_t index, const Group& row)> highlightOf;
    // The row's action, run at once on its release.
    std::function<void(std::size_t index)> action;
    // False where the element above the highlight keeps its opacity on release and scrolling.
    bool dimElementAbove = true;
    // The highlight's fade-in on a press and its fade-out when the list starts to scroll.
    double pressFadeMs = 100.0;
    double scrollFadeMs = 100.0;
    // The table's own listener, which hears every scroll report as well.
    ScrollView::Listener listener;
};

// Wires the row touches of `table`. The tweens belong to `owner` (the scene).
//   press:   the element above goes to 1; the highlight shows at 0 and fades in (pressFadeMs);
//   release: the fade-in stops; the highlight fades out over 200 ms and hides; the
//            element above goes to 0.8; the action runs at once;
//   scroll:  for the pressed row under the finger, the fade-in stops, the highlight
//            fades out (scrollFadeMs) and hides, and the element above goes to 0.8.
void tableRowTouch(TableView& table, EventLoop& loop, const Owner& owner, TableRowTouch spec);

} // namespace olv
