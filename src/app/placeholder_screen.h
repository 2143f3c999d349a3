#pragma once

#include "platform/platform.h"

namespace olv {

// Stands in for the app's start-up sequence until that lands and replaces this call:
// a white content area with a small centred "olvapp".
void showPlaceholderUntilStartUpExists(Platform& platform);

} // namespace olv
