#include "platform/sdl/sdl_libraries.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>

namespace olv {

namespace {

// SDL falls back to a video driver without a screen ("offscreen", "dummy") when no
// display is there; a window on it would be invisible, so that counts as no display
// unless the driver was asked for by name through SDL_VIDEODRIVER.
bool hasRealDisplay()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) {
        return false;
    }
    const bool screenless = std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    return !screenless || (requested != nullptr && std::strstr(requested, driver) != nullptr);
}

} // namespace

SdlLibraries::SdlLibraries(bool withVideo)
{
    if (withVideo) {
        video_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        if (!video_) {
            error_ = SDL_GetError();
        } else if (!hasRealDisplay()) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            video_ = false;
            error_ = "no display found";
        }
    }
    fonts_ = TTF_Init() == 0;
    if (!fonts_) {
        error_ += std::string(error_.empty() ? "" : "; ") + "SDL_ttf: " + TTF_GetError();
    }
}

SdlLibraries::~SdlLibraries()
{
    if (fonts_) {
        TTF_Quit();
    }
    if (video_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

} // namespace olv
