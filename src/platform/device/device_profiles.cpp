/*
 * Keeps a fixed table of sample devices and finds them by name. Each table row pairs a name with a
 * function that builds the profile, so a lookup builds just the one that matched, and the list of
 * names follows table order.
 */
#include "platform/device/device_profiles.h"

#include <array>

namespace olv {

namespace {

// Holding a function instead of a finished profile lets the table be constexpr although
// DeviceProfile has string members.
struct NamedProfile {
    std::string_view name;
    DeviceProfile (*make)();
};

// Real devices of each kind: screen pixels in portrait, Android display sizes in
// inches, status bars in content units.
constexpr std::array<NamedProfile, 5> profiles{{
    {"iphone", [] { return DeviceProfile{"iPhone OS", "iPhone", false, std::nullopt, 750, 1334, 20.0f}; }},
    {"ipad", [] { return DeviceProfile{"iPhone OS", "iPad", false, std::nullopt, 1536, 2048, 20.0f}; }},
    {"ipod", [] { return DeviceProfile{"iPhone OS", "iPod touch", false, std::nullopt, 640, 1136, 20.0f}; }},
    {"android-phone",
     [] { return DeviceProfile{"Android", "Nexus 5X", false, DisplayInches{2.55, 4.53}, 1080, 1920, 24.0f}; }},
    {"android-tablet",
     [] { return DeviceProfile{"Android", "Nexus 9", false, DisplayInches{5.34, 7.12}, 1536, 2048, 24.0f}; }},
}};

} // namespace

// Names are compared exactly, including case; an unknown name gives nullopt.
std::optional<DeviceProfile> deviceProfileNamed(std::string_view name)
{
    for (const NamedProfile& p : profiles) {
        if (p.name == name) {
            return p.make();
        }
    }
    return std::nullopt;
}

std::vector<std::string_view> deviceProfileNames()
{
    // The views point at string literals, so they stay valid after the vector is gone.
    std::vector<std::string_view> names;
    for (const NamedProfile& p : profiles) {
        names.push_back(p.name);
    }
    return names;
}

} // namespace olv
