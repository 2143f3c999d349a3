/*
 * Starts from the phone defaults of ShoppingLayout and overrides some for a tablet; list sizes and
 * count line height are computed for both.
 */
#include "planner/shopping_layout.h"

namespace olv {

ShoppingLayout shoppingLayoutFor(const DeviceFlags& device, const DesignTokens& design, float contentScale)
{
    ShoppingLayout l;
    l.list = shoppingListSizes(device.isTablet, contentScale);
    l.countLineHeight = design.fontSize.baseFont * 1.2f;
    if (device.isTablet) {
        l.imageFolder = "imagestablet/";
        l.titleIcon = 120;
        l.itemTextDrop = 6;
    }
    return l;
}

} // namespace olv
