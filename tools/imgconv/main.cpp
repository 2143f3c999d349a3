// Converts an image that SDL_image can read into a JPEG file.
// Usage: olv_imgconv INPUT OUTPUT.jpg [QUALITY 1..100, default 90]
// Transparent parts are laid onto white, the background the app shows its pictures on.

#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

bool parseQuality(std::string_view text, int& quality)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), quality);
    return error == std::errc{} && end == text.data() + text.size() && quality >= 1 && quality <= 100;
}

SurfacePtr flattenOntoWhite(SDL_Surface& image)
{
    SurfacePtr flat{SDL_CreateRGBSurfaceWithFormat(0, image.w, image.h, 24, SDL_PIXELFORMAT_RGB24)};
    if (!flat) {
        return nullptr;
    }
    SDL_FillRect(flat.get(), nullptr, SDL_MapRGB(flat->format, 255, 255, 255));
    SDL_SetSurfaceBlendMode(&image, SDL_BLENDMODE_BLEND);
    if (SDL_BlitSurface(&image, nullptr, flat.get(), nullptr) != 0) {
        return nullptr;
    }
    return flat;
}

int fail(const std::string& what)
{
    std::fprintf(stderr, "olv_imgconv: %s: %s\n", what.c_str(), SDL_GetError());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    int quality = 90;
    if (argc < 3 || argc > 4 || (argc == 4 && !parseQuality(argv[3], quality))) {
        std::fprintf(stderr, "usage: olv_imgconv INPUT OUTPUT.jpg [QUALITY 1..100]\n");
        return 2;
    }
    const std::string input = argv[1];
    const std::filesystem::path output = argv[2];

    const SurfacePtr image{IMG_Load(input.c_str())};
    if (!image) {
        return fail("cannot read " + input);
    }
    const SurfacePtr flat = flattenOntoWhite(*image);
    if (!flat) {
        return fail("cannot convert " + input);
    }
    // Written beside the target first, so that a failed run leaves no half file behind.
    std::filesystem::path partial = output;
    partial += ".part";
    if (IMG_SaveJPG(flat.get(), partial.string().c_str(), quality) != 0) {
        std::filesystem::remove(partial);
        return fail("cannot write " + partial.string());
    }
    std::error_code error;
    std::filesystem::rename(partial, output, error);
    if (error) {
        std::fprintf(stderr, "olv_imgconv: cannot write %s: %s\n", output.string().c_str(),
                     error.message().c_str());
        return 1;
    }
    return 0;
}
