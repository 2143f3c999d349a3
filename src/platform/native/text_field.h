#pragma once

#include "platform/display/color.h"
#include "platform/display/group.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/display/text_engine.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace olv {

class TextInput;

// What a text field reports: editing began, the text changed (the event carries the
// whole new text), editing ended (the keyboard closed), and the return key.
enum class TextFieldPhase { began, changed, ended, submitted };

struct TextFieldEvent {
    TextFieldPhase phase = TextFieldPhase::changed;
    std::string text;
};

// The box (stage coordinates) and the look of a field. It draws no background of its
// own; its return key is a Next key.
struct TextFieldSpec {
    float x = 0.0f;
    float y = 0.0f;
    float width = 100.0f;
    float height = 30.0f;
    TextStyle style;
    Color color = black;
};

enum class CaretMove { left, right, home, end };

// A native one-line text field. It lies in the stage's native layer, above every
// drawing of the app, and starts empty. A touch into its box begins editing (and
// places the caret); the backends feed the keyboard through the editing functions,
// which do nothing unless the field is being edited. Positions are byte offsets on
// character boundaries, so the caret and deletions always keep characters whole.
// An input method's composition shows underlined at the caret and is no part of
// text() until it is committed.
//
// Made by TextInput::createField. remove() takes the field off the screen at once
// and silences it; it is safe inside the field's own listener, and the field stays
// a valid object as long as anyone holds it.
class TextField : public std::enable_shared_from_this<TextField> {
public:
    using Listener = std::function<void(const TextFieldEvent&)>;

    TextField(TextInput& input, std::shared_ptr<const TextEngine> engine, TextFieldSpec spec);
    ~TextField();
    TextField(const TextField&) = delete;
    TextField& operator=(const TextField&) = delete;

    const std::string& text() const { return text_; }
    // Replaces the text without an event; the caret goes to its end.
    void setText(std::string text);
    void setListener(Listener listener) { listener_ = std::move(listener); }

    bool isEditing() const { return editing_; }
    bool isRemoved() const { return removed_; }
    const TextFieldSpec& spec() const { return spec_; }
    std::size_t caret() const { return caret_; }
    const std::string& composition() const { return composition_; }
    const GroupPtr& view() const { return view_; }
    bool isCaretShown() const { return caretView_->isVisible; }

    // Gives the field the focus and the keyboard (began).
    void beginEditing();
    // Takes the focus and the keyboard away (ended).
    void endEditing();
    void remove();

    // Keyboard input; each change is one changed event.
    void insertText(std::string_view utf8);
    void deleteBackward();
    void deleteForward();
    void moveCaret(CaretMove move);
    void pressReturn();
    void setComposition(std::string composition);

    // The caret blinks while the field is edited: shown for the first half of each second since it last moved.
    // True when the caret appeared or went; `nextChangeMs` is when it next will.
    bool blink(int64_t nowMs, int64_t& nextChangeMs);

private:
    friend class TextInput;
    void detachFromInput() { input_ = nullptr; }
    void notify(TextFieldPhase phase);
    void changed();
    void redraw();
    float widthOf(std::string_view text) const;
    std::size_t caretNearest(float localX) const;
    bool onTouch(const TouchEvent& event);

    TextInput* input_;
    std::shared_ptr<const TextEngine> engine_;
    TextFieldSpec spec_;
    Listener listener_;
    std::string text_;
    std::string composition_;
    std::size_t caret_ = 0;
    float scroll_ = 0.0f; // how far the text is moved left to keep the caret in the box
    bool editing_ = false;
    bool removed_ = false;
    int64_t caretMovedMs_ = 0;
    GroupPtr view_;
    TextPtr label_;
    RectPtr caretView_;
    RectPtr underline_;
};

using TextFieldPtr = std::shared_ptr<TextField>;

} // namespace olv
