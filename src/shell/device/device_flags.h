#pragma once

#include <optional>
#include <string_view>

namespace olv {

// The device class, fixed once at start: the design tokens and the scenes choose
// their phone or tablet values by it.
struct DeviceFlags {
    bool isSimulator = false;
    bool isAndroid = false;
    bool isiOS = false;
    bool isSmartphone = false;
    bool isTablet = false;
};

// The display's physical size in inches, as Android reports it.
struct DisplayInches {
    double width = 0.0;
    double height = 0.0;
};

double displayDiagonal(DisplayInches size);

// From the platform name ("Android" or anything else, which counts as iOS), the
// model name (a plain, case-sensitive substring test for "iPhone", "iPad", "iPod"),
// whether the app runs in the development simulator, and on Android the display
// size. An Android device that reports no display size counts as a phone.
DeviceFlags deviceFlagsFor(std::string_view platformName, std::string_view modelName, bool isSimulator,
                           std::optional<DisplayInches> androidDisplay);

} // namespace olv
