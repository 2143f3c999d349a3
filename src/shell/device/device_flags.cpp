/*
 * Sorts a device into a platform and a size class, iOS by its model name and Android by its
 * display diagonal.
 */
#include "shell/device/device_flags.h"

#include <cmath>
#include <string_view>

namespace olv {
namespace {

bool hasTabletDiagonal(const DisplayInches& inches)
{
    constexpr double tabletDiagonal = 7.5;
    constexpr double tolerance = 1e-9; // a reported 7.5 in computed as 7.4999999999 is still 7.5
    // A display of 6 by 4.5 inches has a diagonal of exactly 7.5 and counts as a tablet.
    return std::hypot(inches.width, inches.height) >= tabletDiagonal - tolerance;
}

} // namespace

DeviceFlags deviceFlagsFor(const DeviceProfile& profile)
{
    DeviceFlags flags;
    flags.isSimulator = profile.isSimulator;
    flags.isAndroid = profile.platformName == "Android";
    flags.isiOS = !flags.isAndroid;
    if (flags.isiOS) {
        const std::string_view model = profile.modelName;
        const auto contains = [&](std::string_view word) { return model.find(word) != std::string_view::npos; };
        // A model name with none of these words leaves both class flags false, as does an Android
        // simulator below.
        flags.isSmartphone = contains("iPhone") || contains("iPod");
        flags.isTablet = contains("iPad");
    } else if (!profile.isSimulator) {
        const bool large = profile.androidDisplayInches && hasTabletDiagonal(*profile.androidDisplayInches);
        flags.isTablet = large;
        flags.isSmartphone = !large;
    }
    return flags;
}

} // namespace olv
