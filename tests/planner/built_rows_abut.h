#pragma once

#include "platform/display/group.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

namespace olv::testing {

// Every built row still shown of a lazily built list stands right under the built
// row before it (to a rounding of the slides), or a header some gap below.
// viewOf(i) gives row i's group (null while unbuilt), isHeader(i) whether it heads a group.
template <typename ViewOf, typename IsHeader>
void expectBuiltRowsAbut(std::size_t count, ViewOf viewOf, IsHeader isHeader)
{
    const GroupPtr* above = nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        const GroupPtr& row = viewOf(i);
        const bool shown = row && row->isVisible;
        if (shown && above != nullptr) {
            const float gap = row->y - ((*above)->y + (*above)->height());
            EXPECT_TRUE(std::abs(gap) < 0.01f || (isHeader(i) && gap > 0)) << "row " << i << " gap " << gap;
        }
        above = shown ? &row : nullptr;
    }
}

} // namespace olv::testing
