#include "shell/device/device_flags.h"

#include <cmath>

namespace olv {

namespace {
constexpr double tabletDiagonalInches = 7.5;
}

double displayDiagonal(DisplayInches size)
{
    return std::sqrt(size.width * size.width + size.height * size.height);
}

DeviceFlags deviceFlagsFor(std::string_view platformName, std::string_view modelName, bool isSimulator,
                           std::optional<DisplayInches> androidDisplay)
{
    DeviceFlags flags;
    flags.isSimulator = isSimulator;
    flags.isAndroid = platformName == "Android";
    flags.isiOS = !flags.isAndroid;
    if (flags.isiOS) {
        const auto contains = [&](std::string_view word) { return modelName.find(word) != std::string_view::npos; };
        flags.isSmartphone = contains("iPhone") || contains("iPod");
        flags.isTablet = contains("iPad");
    } else if (!isSimulator) {
        const bool large = androidDisplay && displayDiagonal(*androidDisplay) >= tabletDiagonalInches;
        flags.isTablet = large;
        flags.isSmartphone = !large;
    }
    return flags;
}

} // namespace olv
