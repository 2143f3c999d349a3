#pragma once

#include "platform/loop/owner.h"
#include "platform/platform.h"

#include <string_view>

namespace olv {

inline constexpr std::string_view unstoredChangeAlertTitle = "Nicht gespeichert";
inline constexpr std::string_view unstoredChangeAlertMessage =
    "Die Änderung konnte nicht gespeichert werden. Bitte prüfe, ob auf dem Gerät genug Speicher frei ist.";
inline constexpr std::string_view unstoredChangeAlertButton = "OK";

// Tells the user that a change could not be written to the file. Every area calls
// it after a failed write, once the screen shows what the file holds again. While
// the alert is open or waiting to open, further failures add no second one.
class UnstoredChangeAlert {
public:
    explicit UnstoredChangeAlert(Platform& platform) : platform_(platform) {}
    UnstoredChangeAlert(const UnstoredChangeAlert&) = delete;
    UnstoredChangeAlert& operator=(const UnstoredChangeAlert&) = delete;

    void show();

private:
    Platform& platform_;
    bool shown_ = false;
    Owner owner_; // the button's callback reaches nothing once this is gone
};

} // namespace olv
