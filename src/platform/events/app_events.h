#pragma once

#include <functional>
#include <string>
#include <vector>

namespace olv {

enum class KeyPhase { down, up };

// A hardware key. Escape and Backspace on the desktop arrive as the key "back".
struct KeyEvent {
    std::string keyName;
    KeyPhase phase = KeyPhase::down;
};

enum class SystemEvent { applicationStart, applicationExit, applicationSuspend, applicationResume };

// Delivers system events to every listener and key events to the listeners from
// the newest to the oldest until one consumes the event (returns true).
class AppEvents {
public:
    using SystemListener = std::function<void(SystemEvent)>;
    using KeyListener = std::function<bool(const KeyEvent&)>;

    void addSystemListener(SystemListener listener) { systemListeners_.push_back(std::move(listener)); }
    void addKeyListener(KeyListener listener) { keyListeners_.push_back(std::move(listener)); }

    void dispatchSystem(SystemEvent event) const
    {
        const auto listeners = systemListeners_;
        for (const auto& l : listeners) {
            l(event);
        }
    }

    // True when a listener consumed the key.
    bool dispatchKey(const KeyEvent& event) const
    {
        const auto listeners = keyListeners_;
        for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
            if ((*it)(event)) {
                return true;
            }
        }
        return false;
    }

    // The app asked to be ended (the platform's request to quit).
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    std::vector<SystemListener> systemListeners_;
    std::vector<KeyListener> keyListeners_;
    bool quitRequested_ = false;
};

} // namespace olv
