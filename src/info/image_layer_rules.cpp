/*
 * Plain calculations for the phone image layer, without state: which images qualify, which sharp
 * file suits the screen, and how large the picture is drawn.
 */
#include "info/image_layer_rules.h"

#include <array>
#include <utility>

namespace olv {

bool qualifiesForImageLayer(float width, float height, float minRatio)
{
    // The height test comes first, so a zero height never reaches the division.
    return height > 0.0f && static_cast<double>(width) / height >= minRatio;
}

std::string_view imageLayerSuffix(double screenPixelsPerUnit)
{
    // Ordered from high to low, because the loop returns the first threshold reached.
    constexpr std::array<std::pair<double, std::string_view>, 4> steps{{
        {5.0, "@75"},
        {3.375, "@60"},
        {3.0, "@50"},
        {2.0, "@40"},
    }};
    // The content scale is a float: 1 / (320 / 1080) comes back as 3.3749998.
    constexpr double tolerance = 1e-6;
    for (const auto& [from, suffix] : steps) {
        if (screenPixelsPerUnit + tolerance >= from) {
            return suffix;
        }
    }
    return "@20";
}

std::string imageLayerFile(std::string_view imageFile, std::string_view suffix)
{
    // A name shorter than four characters stays whole; the unsigned subtraction would wrap around
    // on it.
    const std::string_view base = imageFile.size() >= 4 ? imageFile.substr(0, imageFile.size() - 4) : imageFile;
    return "images/" + std::string(base) + std::string(suffix) + ".png";
}

LayerImageSize fitLayerImage(float availableWidth, float availableHeight, float ratio)
{
    if (ratio <= 0.0f) {
        return {availableWidth, availableHeight};
    }
    // With 400 by 300 available, ratio 2 gives 400 by 200; ratio 1 would need a height of 400 and
    // becomes 300 by 300.
    const float height = availableWidth / ratio;
    if (height > availableHeight) {
        return {availableHeight * ratio, availableHeight};
    }
    return {availableWidth, height};
}

} // namespace olv
