/*
 * Opens libraries and looks up functions through SDL, turning a failure into a stored message that
 * the caller can read.
 */
#include "platform/util/shared_library.h"

#include <SDL.h>

namespace olv {

SharedLibrary SharedLibrary::open(const std::string& soname)
{
    SharedLibrary library;
    library.name_ = soname;
    library.handle_ = SDL_LoadObject(soname.c_str());
    if (!library.handle_) {
        library.error_ = SDL_GetError(); // names the library and why
    }
    return library;
}

void* SharedLibrary::symbol(const char* name)
{
    // Leaves the error from open() in place, which tells why there is no handle.
    if (!handle_) {
        return nullptr;
    }
    void* found = SDL_LoadFunction(handle_, name);
    if (found == nullptr) {
        error_ = name_ + " has no " + name;
    }
    return found;
}

} // namespace olv
