#pragma once

#include <optional>
#include <string>

namespace olv {

// The physical display size in inches, as Android reports it.
struct DisplayInches {
    double width = 0.0;
    double height = 0.0;
};

// What the platform reports about the device the app runs on. The device flags and
// the content area are computed from it once at start.
struct DeviceProfile {
    std::string platformName;  // "Android" on Android; anything else counts as iOS
    std::string modelName;     // such as "iPhone", "iPad mini", "iPod touch"
    bool isSimulator = false;  // runs in the development simulator
    std::optional<DisplayInches> androidDisplayInches; // Android only, when reported
    int screenPixelWidth = 0;  // portrait width in device pixels
    int screenPixelHeight = 0; // portrait height in device pixels
    float statusBarHeight = 0.0f; // in content units
};

} // namespace olv
