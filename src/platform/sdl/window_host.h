#pragma once

#include "platform/platform.h"

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <set>

namespace olv {

// Runs a windowed platform: pumps SDL events into touches, keys and system events,
// and runs the loop at 60 frames per second until the window closes or the app
// asks to quit. The left mouse button is one finger. While a text field is edited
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

    // Handles every waiting event; false once the app is to end (the application-exit
    // event has then been sent).
    bool pumpEvents();
    // Runs due work, one frame and draws it.
    void runFrame();

private:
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
    bool fingerDown_ = false;
    Point touchStart_;
    int64_t touchId_ = 0;
    bool minimised_ = false;
    bool ended_ = false;
    std::set<SDL_Keycode> fieldKeysDown_; // keys pressed into a field: their release is no back key
};

} // namespace olv
