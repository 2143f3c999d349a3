#pragma once

#include <functional>
#include <string>
#include <vector>

namespace olv {

// A native alert: a title, a message, one or two buttons, and a callback that gets
// the number of the pressed button, counted from 1.
struct AlertRequest {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    std::function<void(int button)> onComplete;
};

class Alerts {
public:
    virtual ~Alerts() = default;
    virtual void show(AlertRequest request) = 0;
    virtual bool isOpen() const = 0;
    // The open alert, if any (its callback is not to be called by the reader).
    virtual const AlertRequest* current() const = 0;
    // Presses button `button` (from 1) of the open alert; false when none is open
    // or it has no such button.
    virtual bool press(int button) = 0;
};

} // namespace olv
