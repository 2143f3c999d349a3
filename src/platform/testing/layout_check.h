#pragma once

#include "platform/display/stage.h"

#include <string>
#include <string_view>
#include <vector>

namespace olv {

// What a person would see as a broken layout, one line a fault, each naming the
// scene and the pair (or the text and its box):
// - a visible text whose drawn lines leave the screen or a clipping box sideways,
//   or a fixed clipping box (not a scroll view) up or down;
// - two visible texts whose drawn lines overlap;
// - a visible text partly over a visible image, or an image partly over a text.
//   An image that holds a text's lines wholly is that text's background.
// What an opaque rectangle drawn later hides (a page scrolled under the
// navigation bar) is not seen and not checked for overlaps.
// Overlaps drawn on purpose are listed in intended_overlaps.cpp.
std::vector<std::string> layoutFaults(const Stage& stage, std::string_view sceneName);

} // namespace olv
