/*
 * Chooses the sizes of the planner page: the struct's defaults are those of a phone, and a tablet
 * replaces part of them.
 */
#include "planner/planner_layout.h"

namespace olv {

PlannerLayout plannerLayoutFor(const DeviceFlags& device, const DesignTokens& design, float contentWidth,
                               float contentScale)
{
    PlannerLayout l;
    l.list = plannerListSizes(device.isTablet, contentScale);
    l.left = design.screenPadding.left;
    l.right = design.screenPadding.right;
    l.width = contentWidth;
    // Follows the design's layout width; at 320 it comes to the default of 270.
    l.strikeMaxLength = design.layoutWidth - 50;
    if (device.isTablet) {
        l.imageFolder = "imagestablet/";
        l.titleIcon = 120;
        l.bandBottomPadding = 25;
        l.countBoxPadding = 12;
        l.rowsBelowCountBox = 30;
        l.headerTextTop = 5;
        // Half as much again as on the phone: 9.75 units for each character.
        l.strikePerCharacter = 6.5f * 1.5f;
        l.blockGap = 30;
        l.clearingPadding = 20;
        l.clearingButtonGap = 15;
        l.clearingBottom = 45;
        l.emptyStateGap = 15;
    }
    return l;
}

} // namespace olv
