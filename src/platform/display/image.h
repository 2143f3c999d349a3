#pragma once

#include "platform/display/color.h"
#include "platform/display/display_object.h"

#include <string>

namespace olv {

// An image file of the resource folder (for example "images/logo.png") shown at a
// given content size. The renderer picks the resolution variant for the screen.
class Image : public DisplayObject {
public:
    Image(std::string file, float w, float h) : file_(std::move(file)), w_(w), h_(h) {}

    Color tint = white; // multiplied into the image's colours; white leaves it as it is

    const std::string& file() const { return file_; }
    float width() const override { return w_; }
    float height() const override { return h_; }
    void setSize(float w, float h)
    {
        w_ = w;
        h_ = h;
    }

private:
    std::string file_;
    float w_;
    float h_;
};

using ImagePtr = std::shared_ptr<Image>;

} // namespace olv
