/*
 * Makes the text fields and gives the keyboard to one of them at a time. Fields call focus() and
 * unfocus() as their editing begins and ends, and keyboard_ is told the box, or none. Callers own
 * the fields: fields_ holds weak pointers in order of creation, live_ plain ones for the
 * destructor, and forget() clears both.
 */
#include "platform/native/text_input.h"

#include <algorithm>

namespace olv {

TextInput::TextInput(Stage& stage, EventLoop& loop, Clock& clock, std::shared_ptr<const TextEngine> engine)
    : stage_(stage), clock_(clock), engine_(std::move(engine))
{
    loop.addFrameListener(
        [this, &loop](double) {
            if (focused_ == nullptr) {
                return false;
            }
            int64_t nextChangeMs = 0;
            const bool changed = focused_->blink(clock_.nowMs(), nextChangeMs);
            // Asked for again on each pass, since blink() tells only the next change.
            loop.wantFrameAt(nextChangeMs);
            return changed;
        },
        owner_);
}

TextInput::~TextInput()
{
    // Fields can outlive this object; without the detaching they would call into it after its end.
    for (TextField* field : live_) {
        field->detachFromInput();
    }
}

TextFieldPtr TextInput::createField(TextFieldSpec spec)
{
    auto field = std::make_shared<TextField>(*this, engine_, std::move(spec));
    stage_.nativeLayer().insert(field->view());
    fields_.push_back(field);
    live_.push_back(field.get());
    return field;
}

TextFieldPtr TextInput::topmostShown() const
{
    // Goes from the newest field to the oldest.
    for (auto it = fields_.rbegin(); it != fields_.rend(); ++it) {
        TextFieldPtr field = it->lock();
        if (field && !field->isRemoved() && field->view()->isShownOnStage()) {
            return field;
        }
    }
    return nullptr;
}

void TextInput::focus(TextField& field)
{
    if (focused_ == &field) {
        return;
    }
    if (focused_ != nullptr) {
        // This comes back through unfocus(), so the old keyboard is reported closed before the new
        // box is reported.
        focused_->endEditing(); // one keyboard: the other field loses it
    }
    focused_ = &field;
    if (keyboard_) {
        const TextFieldSpec& s = field.spec();
        keyboard_(Bounds{s.x, s.y, s.x + s.width, s.y + s.height});
    }
}

void TextInput::unfocus(TextField& field)
{
    // A field without the focus cannot close another one's keyboard.
    if (focused_ != &field) {
        return;
    }
    focused_ = nullptr;
    if (keyboard_) {
        keyboard_(std::nullopt);
    }
}

void TextInput::forget(TextField& field)
{
    unfocus(field);
    std::erase(live_, &field);
    // In the field's destructor its weak pointer has already expired, so the first test is the one
    // that removes it.
    std::erase_if(fields_, [&field](const std::weak_ptr<TextField>& w) {
        const TextFieldPtr f = w.lock();
        return !f || f.get() == &field;
    });
}

} // namespace olv
