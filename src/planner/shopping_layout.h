#pragma once

#include "planner/shopping_entries.h"
#include "shell/design/design_tokens.h"
#include "shell/device/device_flags.h"

#include <string>

namespace olv {

// The sizes of the shopping list page, in content units, phone or tablet.
struct ShoppingLayout {
    std::string imageFolder = "images/";
    ShoppingListSizes list;
    float titleIcon = 80;
    float bandBottomPadding = 40; // below the subtitle
    float countBoxTopPadding = 8; // above the first count line
    float countLineGap = 4;
    float countBoxBottomPadding = 6;
    float countLineHeight = 14 * 1.2f;
    float sortIcon = 40;
    float listBelowCountBox = 20;
    float doneIcon = 160;
    float doneIconAlpha = 0.8f;
    float closeSquare = 30; // the X's touch square at the header's top right
    float closeIcon = 20;
    float itemTextLeft = 5;
    float itemTextDrop = 2; // the text's middle below the row's middle
    float tickIcon = 20;
    float tickInset = 5;    // from the row's right end
    float tickAlpha = 0.8f;
    float spaceAfterList = 60;
};

ShoppingLayout shoppingLayoutFor(const DeviceFlags& device, const DesignTokens& design, float contentScale);

} // namespace olv
