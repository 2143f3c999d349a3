#pragma once

#include "platform/files/files.h"
#include "platform/sdl/sdl_handles.h"

#include <map>
#include <string>

namespace olv {

// A decoded image file of the resource folder.
struct LoadedImage {
    std::string file; // the file that was loaded: the plain name or a variant
    SurfacePtr surface;
};

// Loads PNG and JPEG images of the resource folder through SDL_image, picking the
// resolution variant for the output's scale factor, and keeps them. A file that
// is missing or cannot be decoded is reported once on the console.
class ImageStore {
public:
    // scaleFactor: output pixels per content unit, for the variant lookup.
    ImageStore(const Files& files, double scaleFactor);

    // The image for a file name as scenes give it ("images/logo.png"); null when missing.
    const LoadedImage* get(const std::string& file);
    // Pixel size of the loaded file, {0, 0} when missing.
    std::pair<int, int> pixelSize(const std::string& file);

private:
    const LoadedImage* load(const std::string& file);

    const Files& files_;
    double scaleFactor_;
    std::map<std::string, LoadedImage> images_; // by requested name; a missing one has no surface
};

} // namespace olv
