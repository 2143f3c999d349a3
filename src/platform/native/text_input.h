#pragma once

#include "platform/display/display_object.h"
#include "platform/display/stage.h"
#include "platform/display/text_engine.h"
#include "platform/loop/clock.h"
#include "platform/loop/event_loop.h"
#include "platform/loop/owner.h"
#include "platform/native/text_field.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace olv {

// The native text fields of the app and the one keyboard: at most one field has the
// focus. The backend listens for the keyboard to open over a field's box (a box in
// stage coordinates) and to close (none); the window starts and stops the system's
// text input there.
class TextInput {
public:
    using KeyboardListener = std::function<void(const std::optional<Bounds>& fieldBox)>;

    TextInput(Stage& stage, EventLoop& loop, Clock& clock, std::shared_ptr<const TextEngine> engine);
    ~TextInput();
    TextInput(const TextInput&) = delete;
    TextInput& operator=(const TextInput&) = delete;

    TextFieldPtr createField(TextFieldSpec spec);

    // The field being edited, if any.
    TextField* focused() const { return focused_; }
    // The topmost field on screen (not removed, shown), if any.
    TextFieldPtr topmostShown() const;

    void setKeyboardListener(KeyboardListener listener) { keyboard_ = std::move(listener); }
    int64_t nowMs() const { return clock_.nowMs(); }

private:
    friend class TextField;
    void focus(TextField& field);
    void unfocus(TextField& field);
    void forget(TextField& field);

    Stage& stage_;
    Clock& clock_;
    std::shared_ptr<const TextEngine> engine_;
    std::vector<std::weak_ptr<TextField>> fields_;
    std::vector<TextField*> live_; // the same fields, for detaching them when the input dies
    TextField* focused_ = nullptr;
    KeyboardListener keyboard_;
    Owner owner_; // last: dies first
};

} // namespace olv
