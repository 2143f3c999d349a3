#pragma once

#include "platform/platform.h"
#include "platform/sdl/end_signals.h"

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <set>

namespace olv {

// Runs a windowed platform: pumps SDL events into touches, keys and system events,
// and runs the loop until the window closes, the app asks to quit or SIGINT or
// SIGTERM arrives. A frame is drawn only after a change (input, timers, tweens, a
// scroll, a caret, an alert, the film); while something moves, frames follow at 60
// per second, and otherwise the loop sleeps in SDL's event wait until the next timer. The left mouse button is one finger. While a text field is edited
// the system's text input runs over its box and the editing keys go to the field;
// Escape (or the Android back key) then closes the keyboard instead of going back.
class WindowHost {
public:
    explicit WindowHost(Platform& platform);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // Runs until the end; returns the process exit status.
    int run();

    // Handles every waiting event, first waiting up to `waitMs` for one; false once the
    // app is to end (the application-exit event has then been sent).
    bool pumpEvents(int waitMs = 0);
    // Runs due work and one frame; draws it when something changed. True when drawn.
    bool runFrame();

    // The longest sleep between two turns of the loop, so that a signal is seen soon.
    static constexpr int longestWaitMs = 100;

private:
    // How long the loop may sleep after a frame that began at `frameStartMs`.
    int waitAfterFrame(uint64_t frameStartMs) const;
    // Waits up to `waitMs` for an event; false when none came.
    bool waitForEvent(SDL_Event& event, int waitMs) const;
    bool handle(const SDL_Event& event);
    void sendTouch(TouchPhase phase, int windowX, int windowY);
    void sendBackKey(KeyPhase phase);
    void turnByKey(SDL_Keycode key);
    void turnByDisplay(int sdlOrientation);
    void openKeyboard(const std::optional<Bounds>& fieldBox);
    // A key while a text field is edited; true when the field took it.
    bool editField(TextField& field, const SDL_Keysym& key);
    void pasteInto(TextField& field);
    void endApp();

    Platform& platform_;
    EndSignals signals_;
    bool driverWaits_; // the video driver can sleep until an event comes
    bool fingerDown_ = false;
    Point touchStart_;
    int64_t touchId_ = 0;
    bool minimised_ = false;
    bool ended_ = false;
    std::set<SDL_Keycode> fieldKeysDown_; // keys pressed into a field: their release is no back key
};

} // namespace olv
