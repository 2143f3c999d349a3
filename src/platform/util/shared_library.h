#pragma once

#include <memory>
#include <string>

namespace olv {

// A shared library opened at run time (by its soname, "libmpv.so.2"), closed when this
// goes. Lets the app pay for a large library only once a feature needs it.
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
    struct Closer {
        void operator()(void* handle) const;
    };

    void* symbol(const char* name);

    std::unique_ptr<void, Closer> handle_;
    std::string name_;
    std::string error_;
};

} // namespace olv
