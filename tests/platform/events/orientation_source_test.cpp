/*
 * Checks how turns of the device reach listeners and how orientation names are read. A listener is
 * added together with an Owner and hears turns until that Owner ends, while the source itself
 * keeps the latest orientation.
 */
#include "platform/events/orientation_source.h"

#include <gtest/gtest.h>

#include <vector>

namespace olv {
namespace {

TEST(OrientationSource, ReportsTurnsToListenersWhoseOwnerLives)
{
    OrientationSource source;
    std::vector<DeviceOrientation> heard;
    auto owner = std::make_unique<Owner>();
    Owner resetOne;
    int resetHeard = 0;
    source.addListener([&heard](DeviceOrientation o) { heard.push_back(o); }, *owner);
    source.addListener([&resetHeard](DeviceOrientation) { ++resetHeard; }, resetOne);
    source.turn(DeviceOrientation::landscapeRight);
    // This resets the Owner object itself, which lives on; owner.reset() further down destroys the
    // Owner through its unique_ptr. Both must silence the listener.
    resetOne.reset();
    source.turn(DeviceOrientation::portrait);
    owner.reset();
    // Nobody listens any more, but current() must still follow.
    source.turn(DeviceOrientation::landscapeLeft);
    EXPECT_EQ(heard, (std::vector<DeviceOrientation>{DeviceOrientation::landscapeRight, DeviceOrientation::portrait}));
    EXPECT_EQ(resetHeard, 1);
    EXPECT_EQ(source.current(), DeviceOrientation::landscapeLeft);
}

TEST(OrientationSource, NamesOfTheScriptCommand)
{
    EXPECT_EQ(deviceOrientationNamed("portrait"), DeviceOrientation::portrait);
    EXPECT_EQ(deviceOrientationNamed("landscape-right"), DeviceOrientation::landscapeRight);
    EXPECT_EQ(deviceOrientationNamed("landscape-left"), DeviceOrientation::landscapeLeft);
    EXPECT_EQ(deviceOrientationNamed("upside-down"), DeviceOrientation::upsideDown);
    // An unknown name gives an empty result, not a default orientation.
    EXPECT_EQ(deviceOrientationNamed("sideways"), std::nullopt);
}

} // namespace
} // namespace olv
