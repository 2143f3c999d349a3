#pragma once

#include "platform/device/content_area.h"

#include <optional>

namespace olv {

// A size in window pixels.
struct PixelSize {
    int width = 0;
    int height = 0;
};

// The part of the screen a window can take: the display without its task bars and docks.
class UsableScreen {
public:
    virtual ~UsableScreen() = default;
    // None when the display cannot tell.
    virtual std::optional<PixelSize> usableSize() const = 0;
};

// The scales a desktop window is tried at, largest first.
inline constexpr float windowScales[] = {2.0f, 1.5f, 1.0f};
// Room left above the content for the window's title bar.
inline constexpr int windowTitleBarAllowance = 40;

// The largest of the window scales at which a window showing the content area fits on
// the usable screen with its title bar; the smallest when none fits, the largest when
// the screen's size is unknown.
float fittingWindowScale(const ContentArea& area, const UsableScreen& screen);

} // namespace olv
