#pragma once

#include "platform/display/display_object.h"

namespace olv {

// A display object whose content size is set from outside (a rectangle, an image),
// not measured from what it shows.
class SizedObject : public DisplayObject {
public:
    SizedObject(float w, float h) : w_(w), h_(h) {}

    float width() const override { return w_; }
    float height() const override { return h_; }
    void setSize(float w, float h)
    {
        w_ = w;
        h_ = h;
    }

private:
    float w_;
    float h_;
};

} // namespace olv
