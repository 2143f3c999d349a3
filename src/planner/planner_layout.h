#pragma once

#include "planner/planner_rows.h"
#include "shell/design/design_tokens.h"
#include "shell/device/device_flags.h"

#include <string>

namespace olv {

// The sizes of the planner page, in content units, phone or tablet.
struct PlannerLayout {
    std::string imageFolder = "images/";
    PlannerListSizes list;
    float left = 20;         // the page's text margins
    float right = 20;
    float width = 320;       // the content width
    float titleIcon = 80;    // the title's icon, at the band's right edge
    float bandBottomPadding = 15;
    float countBoxPadding = 8;
    float basketIcon = 40;
    float rowsBelowCountBox = 20;
    float headerTextTop = 3; // the header's title below its top
    float headerTextBottom = 5;
    float closeSquare = 30;  // the X's touch square, holding its icon
    float closeIcon = 20;
    float entryIcon = 24;
    float strikeHeight = 20;
    float strikeStart = -3;       // from the text's left edge, plus up to strikeStartJitter
    float strikeStartJitter = 12;
    float strikeRise = 1;         // above the row's middle, less up to strikeDropJitter
    float strikeDropJitter = 2;
    float strikePerCharacter = 6.5f;
    float strikeMaxLength = 270;  // layoutWidth − 50
    float blockBelowRows = 10;
    float blockGap = 15;          // between the block's bars
    float blockBasketIcon = 36;
    float clearingPadding = 12;   // around the clearing heading and buttons
    float clearingButtonGap = 10;
    float clearingBottom = 24;
    float emptyStateGap = 10;     // between the empty state's parts
    float restingButtonAlpha = 0.8f;
};

PlannerLayout plannerLayoutFor(const DeviceFlags& device, const DesignTokens& design, float contentWidth,
                               float contentScale);

} // namespace olv
