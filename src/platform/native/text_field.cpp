/*
 * Edits one line of UTF-8 text and draws it with a caret, scrolled sideways to fit its box. The
 * editing calls change text_, caret_ or composition_, and redraw() then works out the label,
 * scroll, caret bar and underline from them. Where an event is due, notify() comes after the
 * redraw, because the listener may change or remove the field. Focus is kept by the TextInput,
 * which calls back into the field; input_ becomes null when that object goes, so it is tested
 * before use.
 */
#include "platform/native/text_field.h"

#include "platform/native/text_input.h"
#include "platform/text/utf8.h"

#include <algorithm>
#include <cmath>

namespace olv {

namespace {

constexpr float caretWidth = 1.5f;
constexpr float underlineHeight = 1.0f;
constexpr int64_t blinkPeriodMs = 1000;

RectPtr bar(float width, float height, Color color)
{
    auto rect = std::make_shared<Rect>(width, height);
    rect->fill = color;
    // Touches on the caret or the underline go on to the sensor beneath.
    rect->isHitTestable = false;
    return rect;
}

} // namespace

TextField::TextField(TextInput& input, std::shared_ptr<const TextEngine> engine, TextFieldSpec spec)
    : input_(&input), engine_(std::move(engine)), spec_(std::move(spec)), view_(std::make_shared<Group>())
{
    view_->x = spec_.x;
    view_->y = spec_.y;
    // Cuts off the part of the text that is scrolled out of the box.
    view_->clip = ClipBox{spec_.width, spec_.height};
    auto sensor = view_->insert(std::make_shared<Rect>(spec_.width, spec_.height));
    sensor->fill = invisible;
    sensor->touchListener = [this](const TouchEvent& e) { return onTouch(e); };
    label_ = view_->insert(std::make_shared<Text>(engine_, "", spec_.style));
    label_->color = spec_.color;
    label_->isHitTestable = false;
    // The label is still empty, so the line height is measured on a space.
    const float lineHeight = engine_->layout(spec_.style, " ", 0.0f).lineHeight;
    label_->y = (spec_.height - lineHeight) / 2.0f;
    caretView_ = view_->insert(bar(caretWidth, lineHeight, spec_.color));
    caretView_->y = label_->y;
    caretView_->isVisible = false;
    underline_ = view_->insert(bar(0.0f, underlineHeight, spec_.color));
    underline_->y = label_->y + lineHeight - underlineHeight;
    underline_->isVisible = false;
}

TextField::~TextField()
{
    // The TextInput keeps plain pointers to its fields, so a dying field has to take itself off
    // its lists.
    if (input_ != nullptr) {
        input_->forget(*this);
    }
    view_->removeSelf();
}

void TextField::setText(std::string text)
{
    text_ = std::move(text);
    caret_ = text_.size();
    redraw();
}

void TextField::beginEditing()
{
    if (editing_ || removed_ || input_ == nullptr) {
        return;
    }
    // Set before focus(), which may end another field's editing and so run its listener; a
    // beginEditing() on this field from there returns at once.
    editing_ = true;
    input_->focus(*this);
    caretMovedMs_ = input_->nowMs();
    redraw();
    notify(TextFieldPhase::began);
}

void TextField::endEditing()
{
    if (!editing_) {
        return;
    }
    // Cleared before the keyboard and the listener are told, so a nested endEditing() does nothing
    // and only one ended event goes out.
    editing_ = false;
    // Text that was not committed is dropped, not added to text_.
    composition_.clear();
    if (input_ != nullptr) {
        input_->unfocus(*this);
    }
    redraw();
    notify(TextFieldPhase::ended);
}

// Ends editing with no ended event, since listener_ is cleared first. It cannot be undone:
// beginEditing() refuses a removed field.
void TextField::remove()
{
    if (removed_) {
        return;
    }
    removed_ = true;
    listener_ = nullptr; // the listener running now keeps its own copy
    editing_ = false;
    composition_.clear();
    if (input_ != nullptr) {
        input_->unfocus(*this);
    }
    view_->removeSelf();
}

void TextField::insertText(std::string_view utf8)
{
    if (!editing_ || utf8.empty()) {
        return;
    }
    // Committed text takes the place of the composition.
    composition_.clear();
    text_.insert(caret_, utf8);
    // Counts bytes: a two-byte character inserted at 3 moves the caret to 5.
    caret_ += utf8.size();
    changed();
}

void TextField::deleteBackward()
{
    if (!editing_ || caret_ == 0) {
        return;
    }
    // Finds the start of the whole character, which may be several bytes back.
    const std::size_t from = previousCharacterStart(text_, caret_);
    text_.erase(from, caret_ - from);
    caret_ = from;
    changed();
}

void TextField::deleteForward()
{
    if (!editing_ || caret_ >= text_.size()) {
        return;
    }
    text_.erase(caret_, nextCharacterStart(text_, caret_) - caret_);
    changed();
}

void TextField::moveCaret(CaretMove move)
{
    if (!editing_) {
        return;
    }
    switch (move) {
    case CaretMove::left: caret_ = previousCharacterStart(text_, caret_); break;
    case CaretMove::right: caret_ = nextCharacterStart(text_, caret_); break;
    case CaretMove::home: caret_ = 0; break;
    case CaretMove::end: caret_ = text_.size(); break;
    }
    // Restarts the blink, so the caret is visible right after a move.
    caretMovedMs_ = input_ != nullptr ? input_->nowMs() : 0;
    redraw();
}

void TextField::pressReturn()
{
    if (editing_) {
        notify(TextFieldPhase::submitted);
    }
}

void TextField::setComposition(std::string composition)
{
    if (!editing_) {
        return;
    }
    // Changes only what is drawn; text_ stays the same and no event is sent.
    composition_ = std::move(composition);
    redraw();
}

bool TextField::blink(int64_t nowMs, int64_t& nextChangeMs)
{
    constexpr int64_t halfPeriodMs = blinkPeriodMs / 2;
    // A clock reading from before the last move counts as no time passed.
    const int64_t sinceMoved = std::max<int64_t>(0, nowMs - caretMovedMs_);
    const bool shown = editing_ && sinceMoved % blinkPeriodMs < halfPeriodMs;
    // At 700 ms after a move the caret is hidden, and 700 % 500 = 200 leaves 300 ms until it shows
    // again at 1000.
    nextChangeMs = nowMs + halfPeriodMs - sinceMoved % halfPeriodMs;
    const bool changed = caretView_->isVisible != shown;
    caretView_->isVisible = shown;
    return changed;
}

// Called once text_ and caret_ agree again, because redraw() cuts the text at the caret.
void TextField::changed()
{
    caretMovedMs_ = input_ != nullptr ? input_->nowMs() : 0;
    redraw();
    notify(TextFieldPhase::changed);
}

// The listener may remove the field or drop the last pointer to it: both the field
// and the listener are kept alive until it returns.
void TextField::notify(TextFieldPhase phase)
{
    if (!listener_) {
        return;
    }
    const TextFieldPtr self = weak_from_this().lock();
    const Listener listener = listener_;
    // The event carries its own copy of the text, so edits made by the listener do not alter it.
    listener(TextFieldEvent{phase, text_});
}

float TextField::widthOf(std::string_view text) const
{
    return text.empty() ? 0.0f : engine_->layout(spec_.style, text, 0.0f).width;
}

void TextField::redraw()
{
    const std::string before = text_.substr(0, caret_);
    // The composition is spliced in at the caret for display only.
    label_->setText(before + composition_ + text_.substr(caret_));
    const float caretX = widthOf(before) + widthOf(composition_);
    const float room = spec_.width - caretWidth;
    // Scrolls no further than needed to keep the caret in the box. With a width of 100 the room is
    // 98.5: a caret at 120 moves scroll from 0 to 21.5, and one that then goes back to 10 pulls it
    // down to 10. The bounds are in order as long as the box is at least as wide as the caret.
    scroll_ = std::clamp(scroll_, std::max(0.0f, caretX - room), caretX);
    label_->x = -scroll_;
    caretView_->x = caretX - scroll_;
    // Shows the caret at once while editing; blink() hides it later.
    caretView_->isVisible = editing_;
    underline_->isVisible = editing_ && !composition_.empty();
    underline_->x = widthOf(before) - scroll_;
    underline_->setSize(widthOf(composition_), underlineHeight);
}

// Measures the text up to each character boundary and keeps the offset whose width is closest.
// With widths 0, 10 and 20 and x = 14 the distances are 14, 4 and 6, so the caret goes after the
// first character. On a tie the earlier boundary wins.
std::size_t TextField::caretNearest(float localX) const
{
    const float x = localX + scroll_;
    std::size_t best = 0;
    float bestDistance = std::abs(x);
    for (std::size_t at = 0; at < text_.size();) {
        at = nextCharacterStart(text_, at);
        const float distance = std::abs(widthOf(std::string_view(text_).substr(0, at)) - x);
        if (distance < bestDistance) {
            best = at;
            bestDistance = distance;
        }
    }
    return best;
}

// A touch into the box begins editing and puts the caret nearest to the finger.
bool TextField::onTouch(const TouchEvent& event)
{
    if (event.phase != TouchPhase::began || removed_) {
        return true;
    }
    // beginEditing() runs the listener, which may drop the last pointer to this field.
    const TextFieldPtr self = weak_from_this().lock();
    composition_.clear();
    // The spec is in stage coordinates, so subtracting its x gives the place within the box.
    caret_ = caretNearest(event.x - spec_.x);
    if (editing_) {
        caretMovedMs_ = input_ != nullptr ? input_->nowMs() : 0;
        redraw();
    } else {
        beginEditing();
    }
    return true;
}

} // namespace olv
