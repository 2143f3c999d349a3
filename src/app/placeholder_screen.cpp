/*
 * Puts a white rectangle the size of the content area on the stage, then a short text after it.
 */
#include "app/placeholder_screen.h"

#include "platform/display/shapes.h"
#include "platform/display/text.h"

namespace olv {

void showPlaceholderUntilStartUpExists(Platform& platform)
{
    const ContentArea& area = platform.contentArea();
    auto background = platform.stage().root().insert(std::make_shared<Rect>(area.width, area.height));
    background->fill = white;
    auto name = platform.stage().root().insert(
        std::make_shared<Text>(platform.textEngine(), "olvapp", TextStyle{"KelvoSansOffice", 14.0f}));
    name->color = rgb255(88, 140, 17);
    // With both anchors at 0.5, x and y place the text's middle, so half the area centres it
    // without measuring.
    name->anchorX = 0.5f;
    name->anchorY = 0.5f;
    name->x = area.width / 2.0f;
    name->y = area.height / 2.0f;
}

} // namespace olv
