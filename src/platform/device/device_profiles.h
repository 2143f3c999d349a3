#pragma once

#include "platform/device/device_profile.h"

#include <optional>
#include <string_view>
#include <vector>

namespace olv {

// The profiles the desktop build can pretend to be: "iphone", "ipad", "ipod",
// "android-phone" and "android-tablet".
std::optional<DeviceProfile> deviceProfileNamed(std::string_view name);
std::vector<std::string_view> deviceProfileNames();

} // namespace olv
