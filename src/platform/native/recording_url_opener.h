#pragma once

#include "platform/native/url_opener.h"

#include <string>
#include <vector>

namespace olv {

// Records the addresses it is asked to open instead of opening them (headless host, tests).
class RecordingUrlOpener final : public UrlOpener {
public:
    bool open(const std::string& address) override
    {
        if (!isOpenableAddress(address)) {
            return false;
        }
        opened_.push_back(address);
        return true;
    }
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

} // namespace olv
