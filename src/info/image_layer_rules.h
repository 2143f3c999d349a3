#pragma once

#include <string>
#include <string_view>

namespace olv {

// Whether an image shown at width × height is wide enough for the phone image layer.
bool qualifiesForImageLayer(float width, float height, float minRatio);

// The suffix of the sharp file for s screen pixels per content unit: "@75" from 5,
// "@60" from 3.375, "@50" from 3, "@40" from 2, else "@20".
std::string_view imageLayerSuffix(double screenPixelsPerUnit);

// The file of an image's sharp version: "images/" + the file without its extension
// (its last four characters) + the suffix + ".png".
std::string imageLayerFile(std::string_view imageFile, std::string_view suffix);

struct LayerImageSize {
    float width = 0.0f;
    float height = 0.0f;
};

// The full available width at the image's ratio; where that is higher than the
// available height, the available height at that ratio.
LayerImageSize fitLayerImage(float availableWidth, float availableHeight, float ratio);

// An edge at screen y lies in the in-view window when strictly between its top and bottom.
inline bool isInViewWindow(float y, float windowTop, float windowBottom)
{
    return y > windowTop && y < windowBottom;
}

} // namespace olv
