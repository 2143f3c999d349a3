#pragma once

#include "platform/device/device_profile.h"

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

// From the platform name ("Android", or anything else, which counts as iOS), the
// model name (a plain, case-sensitive substring test for "iPhone", "iPad", "iPod"),
// the simulator flag, and on Android the display diagonal (7.5 in or more is a
// tablet). An Android device that reports no display size counts as a phone.
DeviceFlags deviceFlagsFor(const DeviceProfile& profile);

} // namespace olv
