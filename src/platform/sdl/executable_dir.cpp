/*
 * Copies SDL's base path into a filesystem path and frees SDL's string, which the caller owns.
 */
#include "platform/sdl/executable_dir.h"

#include <SDL.h>

namespace olv {

std::filesystem::path executableDirectory()
{
    char* base = SDL_GetBasePath();
    if (base == nullptr) {
        return {};
    }
    std::filesystem::path dir(base);
    SDL_free(base);
    return dir;
}

} // namespace olv
