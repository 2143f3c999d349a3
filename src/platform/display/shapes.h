#pragma once

#include "platform/display/color.h"
#include "platform/display/sized_object.h"

#include <optional>

namespace olv {

// A vertical two-colour gradient, top colour to bottom colour.
struct Gradient {
    Color top;
    Color bottom;
};

// A rectangle, optionally with rounded corners, a gradient fill and a stroke.
// The default colours are the app's display defaults: grey at 0.8, grey stroke.
class Rect : public SizedObject {
public:
    Rect(float w, float h) : SizedObject(w, h) {}

    Color fill{0.5f, 0.5f, 0.5f, 0.8f};
    std::optional<Gradient> gradient;
    Color stroke{0.5f, 0.5f, 0.5f, 1.0f};
    float strokeWidth = 0.0f;
    float cornerRadius = 0.0f;
};

using RectPtr = std::shared_ptr<Rect>;

} // namespace olv
