#pragma once

#include <string>
#include <string_view>

namespace olv {

// Opens an address (a web page, a mail address, a store page) in the system. The
// opening is not reported back beyond whether it could be started.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool open(const std::string& address) = 0;
};

// Only web, mail and App Store (itms://) addresses are handed to the system: no file
// paths, no other schemes, nothing the opener could read as an option, no control characters.
bool isOpenableAddress(std::string_view address);

} // namespace olv
