#pragma once

// A built image file read into memory as 8-bit RGBA, for checks on its pixels.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <memory>
#include <string>

namespace olv::test {

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

class ImageFile {
public:
    // Loads a file below the built resource folder, e.g. "images/logo.png".
    explicit ImageFile(const std::string& file)
    {
        const std::string path = std::string(OLV_TEST_RESOURCE_DIR) + "/" + file;
        const SurfacePtr loaded{IMG_Load(path.c_str())};
        if (loaded) {
            surface_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        }
    }

    bool loaded() const { return surface_ != nullptr; }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }

    // Positions outside the image read as fully transparent.
    Rgba at(int x, int y) const
    {
        if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
            return {};
        }
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
        const std::uint8_t* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

private:
    struct SurfaceDeleter {
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    };
    using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

    SurfacePtr surface_;
};

} // namespace olv::test
