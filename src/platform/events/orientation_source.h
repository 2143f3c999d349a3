#pragma once

#include "platform/loop/owner.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace olv {

// How the device is held. landscapeRight: turned a quarter turn counter-clockwise,
// its top edge to the left. The app's screens stay in portrait whatever it says.
enum class DeviceOrientation { portrait, landscapeRight, landscapeLeft, upsideDown };

// "portrait", "landscape-right", "landscape-left", "upside-down".
std::optional<DeviceOrientation> deviceOrientationNamed(std::string_view name);

// Reports every change of the device's orientation to its listeners, each under an
// owner: a listener whose owner is gone (or reset) hears nothing more.
class OrientationSource {
public:
    using Listener = std::function<void(DeviceOrientation)>;

    void addListener(Listener listener, const Owner& owner) { listeners_.push_back({std::move(listener), owner.token()}); }

    DeviceOrientation current() const { return current_; }

    // The device was turned (a repeat of the present orientation is reported too,
    // as the systems do).
    void turn(DeviceOrientation orientation)
    {
        current_ = orientation;
        std::erase_if(listeners_, [](const Entry& e) { return e.alive.expired(); });
        const auto listeners = listeners_;
        for (const Entry& e : listeners) {
            if (!e.alive.expired()) {
                e.listener(orientation);
            }
        }
    }

private:
    struct Entry {
        Listener listener;
        OwnerToken alive;
    };
    std::vector<Entry> listeners_;
    DeviceOrientation current_ = DeviceOrientation::portrait;
};

inline std::optional<DeviceOrientation> deviceOrientationNamed(std::string_view name)
{
    if (name == "portrait") {
        return DeviceOrientation::portrait;
    }
    if (name == "landscape-right") {
        return DeviceOrientation::landscapeRight;
    }
    if (name == "landscape-left") {
        return DeviceOrientation::landscapeLeft;
    }
    if (name == "upside-down") {
        return DeviceOrientation::upsideDown;
    }
    return std::nullopt;
}

} // namespace olv
