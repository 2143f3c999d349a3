/*
 * Highlights a table row while it is pressed and runs its action on release. Two listeners on the
 * table, one for row touches and one for scroll reports, share a single record of the pressed row.
 * A press fills the record and starts the fade-in; the release or a scroll of that row, whichever
 * comes first, empties it and starts the fade-out. Both listeners do nothing once the owner's
 * token has expired.
 */
#include "shell/touch/table_row_touch.h"

#include "platform/display/group.h"

#include <memory>
#include <optional>

namespace olv {
namespace {

constexpr double releaseFadeOutMs = 200.0;
constexpr float elementAboveAtRest = 0.8f;

// The one row pressed during the current touch, with its running fade-in.
struct PressedRow {
    std::size_t index = 0;
    DisplayObjectPtr highlight;
    DisplayObjectPtr elementAbove;
    TimerId fadeIn = 0;
};

// Takes the next sibling in the row: with children base, highlight, label it returns the label.
// Null when the highlight is the last child or has no parent.
DisplayObjectPtr elementAbove(const DisplayObject& highlight)
{
    const Group* row = highlight.parent();
    if (row == nullptr) {
        return nullptr;
    }
    const std::size_t at = row->indexOf(&highlight);
    return at + 1 < row->numChildren() ? row->children()[at + 1] : nullptr;
}

} // namespace

void tableRowTouch(TableView& table, EventLoop& loop, const Owner& owner, TableRowTouch spec)
{
    auto pressed = std::make_shared<std::optional<PressedRow>>();
    auto shared = std::make_shared<TableRowTouch>(std::move(spec));
    OwnerToken alive = owner.token();

    // Callers must check that a row is recorded, since the optional is dereferenced untested. The
    // record is copied before the reset, which would otherwise destroy the highlight pointer and
    // the tween id needed below.
    auto fadeOut = [&loop, &owner, pressed, shared](double timeMs) {
        PressedRow row = **pressed;
        pressed->reset();
        // Without this a fade-in still running would pull the opacity up against the fade-out.
        loop.cancelTween(row.fadeIn);
        std::weak_ptr<DisplayObject> weakHighlight = row.highlight;
        loop.tween(row.highlight,
                   {.timeMs = timeMs,
                    .alpha = 0.0f,
                    .onComplete =
                        [weakHighlight] {
                            // Hidden only when the fade is complete, as hiding it earlier would
                            // cut the fade short. The weak pointer keeps the callback from holding
                            // the highlight alive.
                            if (auto h = weakHighlight.lock()) {
                                h->isVisible = false;
                            }
                        }},
                   owner);
        if (shared->dimElementAbove && row.elementAbove) {
            row.elementAbove->alpha = elementAboveAtRest;
        }
    };

    table.setRowTouchListener([&loop, &owner, alive, pressed, shared, fadeOut](const RowTouchEvent& e) {
        if (alive.expired() || !e.row) {
            return;
        }
        if (e.phase == RowTouchPhase::press) {
            // Without a highlight nothing is recorded, so the later release skips the fade-out.
            const DisplayObjectPtr highlight = shared->highlightOf ? shared->highlightOf(e.index, *e.row) : nullptr;
            if (!highlight) {
                return;
            }
            PressedRow row{e.index, highlight, elementAbove(*highlight)};
            if (row.elementAbove) {
                row.elementAbove->alpha = 1.0f;
            }
            highlight->isVisible = true;
            highlight->alpha = 0.0f;
            row.fadeIn = loop.tween(highlight, {.timeMs = shared->pressFadeMs, .alpha = shared->pressedAlpha}, owner);
            *pressed = row;
            return;
        }
        // Empty if scrolling has already faded the row, so the fade-out does not run twice.
        if (*pressed && (*pressed)->index == e.index) {
            fadeOut(releaseFadeOutMs);
        }
        // Independent of the highlight: the action receives the index of any released row,
        // headings included.
        if (shared->action) {
            shared->action(e.index);
        }
    });

    table.setListener([alive, pressed, shared, fadeOut](const ScrollEvent& e) {
        if (alive.expired()) {
            return;
        }
        // Only a move reported for the recorded row ends its highlight, while the table's own
        // listener below gets reports of every phase.
        if (e.phase == ScrollPhase::moved && e.row && *pressed && (*pressed)->index == *e.row) {
            fadeOut(shared->scrollFadeMs);
        }
        if (shared->listener) {
            shared->listener(e);
        }
    });
}

} // namespace olv
