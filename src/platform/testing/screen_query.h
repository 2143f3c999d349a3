#pragma once

#include "platform/display/image.h"
#include "platform/display/stage.h"
#include "platform/display/text.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace olv {

// A text a person can see: shown through all its ancestors, not fully transparent,
// and at least partly inside the content area and the clip boxes of its groups.
struct VisibleText {
    TextPtr text;
    Bounds bounds;  // on the stage, in content units
    Bounds visible; // the part of it that shows
    float alpha = 1.0f; // through all ancestors
};

// An image a person can see: shown through its ancestors and at least partly on screen.
struct VisibleImage {
    ImagePtr image;
    Bounds bounds; // on the stage, in content units
};

// Every visible image in drawing order.
std::vector<VisibleImage> visibleImages(const Stage& stage);
// One line per visible image: "X Y W H FILE" (its box on the stage).
std::string describeVisibleImages(const Stage& stage);

// Every visible text in drawing order: the topmost comes last.
std::vector<VisibleText> visibleTexts(const Stage& stage);

// The topmost visible text that equals `text`.
std::optional<VisibleText> topmostVisibleText(const Stage& stage, std::string_view text);

// One line per visible text: its position (top-left corner) and the text, line breaks as "\n".
std::string describeVisibleTexts(const Stage& stage);

} // namespace olv
