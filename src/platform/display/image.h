#pragma once

#include "platform/display/color.h"
#include "platform/display/sized_object.h"

#include <string>

namespace olv {

// An image file of the resource folder (for example "images/logo.png") shown at a
// given content size. The renderer picks the resolution variant for the screen,
// unless the image asks for its file itself.
class Image : public SizedObject {
public:
    Image(std::string file, float w, float h) : SizedObject(w, h), file_(std::move(file)) {}

    Color tint = white; // multiplied into the image's colours; white leaves it as it is
    // True: exactly this file, never a resolution variant of it (files whose names end
    // in "@20", "@40" ... of their own, such as the infographics' sharp versions).
    bool exactFile = false;

    const std::string& file() const { return file_; }

private:
    std::string file_;
};

using ImagePtr = std::shared_ptr<Image>;

} // namespace olv
