#pragma once

#include "platform/files/files.h"
#include "platform/sdl/sdl_handles.h"

#include <functional>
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

    // Exactly the named file at its full resolution, no variant lookup; kept until
    // released. loadExact tells whether it could be loaded; getExact loads on demand
    // and is null when the file is missing or cannot be decoded.
    bool loadExact(const std::string& file);
    const LoadedImage* getExact(const std::string& file);
    // Drops an exact load (its memory and, through the release listener, its texture).
    void release(const std::string& file);
    bool isLoadedExact(const std::string& file) const;
    // Told of every surface that is dropped, before it is freed (the renderer's textures).
    void setReleaseListener(std::function<void(const SDL_Surface*)> listener) { onRelease_ = std::move(listener); }

private:
    const LoadedImage* load(const std::string& file);
    LoadedImage decode(const std::string& requested, std::string file) const;

    const Files& files_;
    double scaleFactor_;
    std::map<std::string, LoadedImage> images_; // by requested name; a missing one has no surface
    std::map<std::string, LoadedImage> exact_;  // the exact loads, by file
    std::function<void(const SDL_Surface*)> onRelease_;
};

} // namespace olv
