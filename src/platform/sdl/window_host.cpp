/*
 * Runs the app's main loop and translates SDL's events for the platform. run() alternates
 * pumpEvents(), which waits for input and hands each event to handle(), with runFrame(), which
 * advances the event loop and draws if something changed; waitAfterFrame() sets how long the next
 * pump may wait. Window positions are converted through the target's viewport. Flags for the
 * pressed button, the minimised window and the ended app keep begin and end messages paired, and
 * ended_ is what stops the loop.
 */
#include "platform/sdl/window_host.h"

#include "platform/sdl/mpv_video_player.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace olv {

namespace {

// Read once, when the host is constructed, so SDL's video must be open by then. No driver at all
// counts as one that cannot wait.
bool driverWaitsForEvents()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
}

} // namespace

WindowHost::WindowHost(Platform& platform) : platform_(platform), driverWaits_(driverWaitsForEvents())
{
    SDL_StopTextInput(); // SDL starts with text input on; it runs only while a field is edited
    platform_.textInput().setKeyboardListener([this](const std::optional<Bounds>& box) { openKeyboard(box); });
}

// The listener holds a pointer to this host and must not outlive it.
WindowHost::~WindowHost() { platform_.textInput().setKeyboardListener(nullptr); }

void WindowHost::openKeyboard(const std::optional<Bounds>& box)
{
    if (!box) {
        SDL_StopTextInput();
        return;
    }
    const Viewport vp = platform_.target().viewport();
    // From content units to window positions: with the viewport at x 10 and 2 pixels per unit, a
    // box from 20 to 120 starts at 50 and is 200 wide. SDL uses the rectangle to place input aids
    // near the field.
    SDL_Rect rect{static_cast<int>(vp.x + box->xMin * vp.pixelsPerUnit),
                  static_cast<int>(vp.y + box->yMin * vp.pixelsPerUnit),
                  static_cast<int>((box->xMax - box->xMin) * vp.pixelsPerUnit),
                  static_cast<int>((box->yMax - box->yMin) * vp.pixelsPerUnit)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

int WindowHost::run()
{
    // No wait before the first frame, so the window is drawn at once.
    int waitMs = 0;
    while (pumpEvents(waitMs)) {
        const uint64_t start = SDL_GetTicks64();
        runFrame();
        waitMs = waitAfterFrame(start);
    }
    return 0;
}

int WindowHost::waitAfterFrame(uint64_t frameStartMs) const
{
    constexpr int64_t frameMs = 1000 / EventLoop::framesPerSecond;
    EventLoop& loop = platform_.loop();
    int64_t waitMs = longestWaitMs;
    if (loop.isBusy()) {
        // At 60 frames a second frameMs would be 16: a frame that took 5 ms leaves 11, and one
        // that took 20 gives -4, which the clamp turns into 0. A wake time already past becomes 0
        // in the same way.
        waitMs = frameMs - static_cast<int64_t>(SDL_GetTicks64() - frameStartMs);
    } else if (const std::optional<int64_t> wake = loop.nextWakeTime()) {
        waitMs = *wake - loop.now();
    }
    // The upper bound also limits how long a signal goes unnoticed when no event ends SDL's wait.
    return static_cast<int>(std::clamp<int64_t>(waitMs, 0, longestWaitMs));
}

// SDL waits on the display's connection where it has one; on its screenless drivers
// it would poll every millisecond instead, so there the loop sleeps in slices.
bool WindowHost::waitForEvent(SDL_Event& event, int waitMs) const
{
    if (driverWaits_) {
        return SDL_WaitEventTimeout(&event, waitMs) != 0;
    }
    constexpr int sliceMs = 10;
    const uint64_t end = SDL_GetTicks64() + static_cast<uint64_t>(waitMs);
    while (SDL_PollEvent(&event) == 0) {
        const uint64_t now = SDL_GetTicks64();
        if (now >= end || signals_.received()) {
            return false;
        }
        // The last slice is cut to the time left, so with 4 ms to go it sleeps 4 and not 10.
        SDL_Delay(static_cast<Uint32>(std::min<uint64_t>(sliceMs, end - now)));
    }
    return true;
}

bool WindowHost::pumpEvents(int waitMs)
{
    SDL_Event event;
    // Waits for the first event alone; the rest of the queue is then drained by polling, so a
    // burst of input is handled before one frame.
    bool waiting = waitMs > 0;
    while (!ended_ && (waiting ? waitForEvent(event, waitMs) : SDL_PollEvent(&event) != 0)) {
        waiting = false;
        if (event.type != SDL_MOUSEMOTION || fingerDown_) { // a mouse that only hovers changes nothing
            platform_.loop().markChanged();
        }
        if (!handle(event)) {
            endApp();
        }
    }
    // Tested after the queue, so a quit requested while an event was handled takes effect in this
    // same turn.
    if (!ended_ && (platform_.events().quitRequested() || signals_.received())) {
        endApp();
    }
    return !ended_;
}

bool WindowHost::runFrame()
{
    // The loop's work goes on while the window is minimised; just the drawing is left out.
    platform_.loop().runDue();
    platform_.loop().frame();
    if (!platform_.loop().takeChanged() || minimised_) {
        return false; // a window coming back from minimised is an event, which draws
    }
    platform_.render();
    return true;
}

void WindowHost::endApp()
{
    if (!ended_) {
        // Set before the dispatch, so a call made from within it does not send the exit event
        // again.
        ended_ = true;
        platform_.events().dispatchSystem(SystemEvent::applicationExit);
    }
}

// False asks pumpEvents() to end the app, which a quit event or the closing of the window does;
// events of no interest return true.
bool WindowHost::handle(const SDL_Event& event)
{
    // Tested ahead of the switch because the type is handed out by SDL at run time and cannot be a
    // case label. The cast gives null when another kind of video player is in use.
    if (auto* mpv = dynamic_cast<MpvVideoPlayer*>(&platform_.video());
        mpv != nullptr && mpv->wakeupEventType() != 0 && event.type == mpv->wakeupEventType()) {
        mpv->handleEvents();
        return true;
    }
    switch (event.type) {
    case SDL_QUIT: return false;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && !fingerDown_) {
            fingerDown_ = true;
            // One number per press, shared by its began, moved and ended events. Further presses
            // are ignored until the button is released.
            ++touchId_;
            sendTouch(TouchPhase::began, event.button.x, event.button.y);
        }
        break;
    case SDL_MOUSEMOTION:
        if (fingerDown_) {
            sendTouch(TouchPhase::moved, event.motion.x, event.motion.y);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && fingerDown_) {
            fingerDown_ = false;
            sendTouch(TouchPhase::ended, event.button.x, event.button.y);
        }
        break;
    case SDL_TEXTINPUT:
        if (TextField* field = platform_.textInput().focused()) {
            field->insertText(event.text.text);
        }
        break;
    case SDL_TEXTEDITING:
        if (TextField* field = platform_.textInput().focused()) {
            field->setComposition(event.edit.text);
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const SDL_Keycode key = event.key.keysym.sym;
        // The release of a key whose press went to a field is swallowed, even if the field has
        // since lost focus. Escape, for example, ends editing on the press; without this its
        // release would send a back key up that had no down.
        if (event.type == SDL_KEYUP && fieldKeysDown_.erase(key) > 0) {
            break;
        }
        TextField* field = platform_.textInput().focused();
        // Repeats are let through here, so a held Backspace keeps deleting. Keys the field
        // refuses, such as Ctrl with the up arrow, go on to the tests below.
        if (event.type == SDL_KEYDOWN && field != nullptr && editField(*field, event.key.keysym)) {
            fieldKeysDown_.insert(key);
            break;
        }
        // Without the repeat test, a held key would send back down again and again.
        if ((key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK) && event.key.repeat == 0) {
            sendBackKey(event.type == SDL_KEYDOWN ? KeyPhase::down : KeyPhase::up);
        } else if (event.type == SDL_KEYDOWN && event.key.repeat == 0 && (event.key.keysym.mod & KMOD_CTRL) != 0) {
            turnByKey(key);
        }
        break;
    }
    case SDL_DISPLAYEVENT:
        if (event.display.event == SDL_DISPLAYEVENT_ORIENTATION) {
            turnByDisplay(event.display.data1);
        }
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            return false;
        }
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
            minimised_ = true;
            // SDL also reports a window as shown when it first opens; the minimised_ test keeps
            // that from sending a resume without a suspend.
            platform_.events().dispatchSystem(SystemEvent::applicationSuspend);
        } else if ((event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN) &&
                   minimised_) {
            minimised_ = false;
            platform_.events().dispatchSystem(SystemEvent::applicationResume);
        }
        break;
    default: break;
    }
    return true;
}

void WindowHost::sendTouch(TouchPhase phase, int windowX, int windowY)
{
    const Viewport vp = platform_.target().viewport();
    // The reverse of the conversion in openKeyboard(): with the viewport at x 10 and 2 pixels per
    // unit, window x 110 becomes 50. The start point is kept and sent with the later events of the
    // same press.
    const Point p{(static_cast<float>(windowX) - vp.x) / vp.pixelsPerUnit,
                  (static_cast<float>(windowY) - vp.y) / vp.pixelsPerUnit};
    if (phase == TouchPhase::began) {
        touchStart_ = p;
    }
    platform_.touches().dispatch(TouchEvent{phase, p.x, p.y, touchStart_.x, touchStart_.y, touchId_});
}

// Ctrl and an arrow turn the device the way the arrow points its top edge: right is
// landscape-right, left landscape-left, up portrait, down upside-down.
void WindowHost::turnByKey(SDL_Keycode key)
{
    switch (key) {
    case SDLK_RIGHT: platform_.orientation().turn(DeviceOrientation::landscapeRight); break;
    case SDLK_LEFT: platform_.orientation().turn(DeviceOrientation::landscapeLeft); break;
    case SDLK_UP: platform_.orientation().turn(DeviceOrientation::portrait); break;
    case SDLK_DOWN: platform_.orientation().turn(DeviceOrientation::upsideDown); break;
    default: break;
    }
}

// SDL names the orientation of the display, which turns against the device: a device
// turned counter-clockwise (landscape-right) shows its display in landscape.
void WindowHost::turnByDisplay(int sdlOrientation)
{
    switch (sdlOrientation) {
    case SDL_ORIENTATION_LANDSCAPE: platform_.orientation().turn(DeviceOrientation::landscapeRight); break;
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED: platform_.orientation().turn(DeviceOrientation::landscapeLeft); break;
    case SDL_ORIENTATION_PORTRAIT: platform_.orientation().turn(DeviceOrientation::portrait); break;
    case SDL_ORIENTATION_PORTRAIT_FLIPPED: platform_.orientation().turn(DeviceOrientation::upsideDown); break;
    default: break;
    }
}

// True means the field used the key; handle() then remembers it until its release.
bool WindowHost::editField(TextField& field, const SDL_Keysym& key)
{
    switch (key.sym) {
    case SDLK_BACKSPACE: field.deleteBackward(); return true;
    case SDLK_DELETE: field.deleteForward(); return true;
    case SDLK_LEFT: field.moveCaret(CaretMove::left); return true;
    case SDLK_RIGHT: field.moveCaret(CaretMove::right); return true;
    case SDLK_HOME: field.moveCaret(CaretMove::home); return true;
    case SDLK_END: field.moveCaret(CaretMove::end); return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: field.pressReturn(); return true;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: field.endEditing(); return true; // as a closed keyboard: the next one is the back key
    case SDLK_v:
        if ((key.mod & KMOD_CTRL) != 0) {
            pasteInto(field);
            return true;
        }
        // A plain v is left alone here, because typed letters reach the field through
        // SDL_TEXTINPUT.
        return false;
    default: return false;
    }
}

// The clipboard's text as one change, without its line breaks.
void WindowHost::pasteInto(TextField& field)
{
    char* clipboard = SDL_GetClipboardText();
    if (clipboard == nullptr) {
        return;
    }
    std::string text;
    // Going byte by byte is fine for UTF-8, where a line break's byte never occurs inside a longer
    // character. Two lines holding ab and cd arrive as abcd.
    for (const char* c = clipboard; *c != '\0'; ++c) {
        if (*c != '\n' && *c != '\r') {
            text += *c;
        }
    }
    SDL_free(clipboard);
    field.insertText(text);
}

void WindowHost::sendBackKey(KeyPhase phase) { platform_.events().dispatchKey(KeyEvent{"back", phase}); }

} // namespace olv
