#pragma once

#include <string>

namespace olv {

// A shared library opened at run time (by its soname, "libmpv.so.2"). Lets the app pay
// for a large library only once a feature needs it. A loaded library stays mapped until
// the process ends: libmpv and libcurl keep global state (threads they wind down late,
// allocations held from their data segments), which an unload would leave dangling.
class SharedLibrary {
public:
    // An unloaded library; isLoaded() is false and error() says why.
    static SharedLibrary open(const std::string& soname);

    bool isLoaded() const { return handle_ != nullptr; }
    const std::string& error() const { return error_; }

    // Looks `name` up into `function`; false (and error() set) when the library lacks it.
    template <typename Function>
    bool resolve(Function*& function, const char* name)
    {
        function = reinterpret_cast<Function*>(symbol(name));
        return function != nullptr;
    }

private:
    void* symbol(const char* name);

    void* handle_ = nullptr;
    std::string name_;
    std::string error_;
};

} // namespace olv
