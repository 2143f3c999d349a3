#pragma once

#include "platform/display/group.h"
#include "platform/render/affine.h"

#include <SDL.h>

#include <vector>

namespace olv {

// The path from `root` (first) down to the last object in drawing order that hides
// the whole `screen` (output pixels): an opaque, upright, square-cornered rect seen at
// full opacity and outside any clip. Empty when nothing hides the screen. What is
// drawn before that object cannot be seen, so it need not be drawn (nor its images
// loaded): a scene that fades in from a white cover starts with nothing beneath it.
std::vector<const DisplayObject*> screenCoverPath(const Group& root, const Affine& m, const SDL_Rect& screen);

} // namespace olv
