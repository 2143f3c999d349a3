#pragma once

#include "platform/native/url_opener.h"

#include <sys/types.h>

#include <string>
#include <vector>

namespace olv {

// Opens addresses with xdg-open (or another program given by name or path),
// started directly, never through a shell, with the address as its one argument.
// Finished openers are reaped on the next call and when this object goes.
class SystemUrlOpener final : public UrlOpener {
public:
    explicit SystemUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    ~SystemUrlOpener() override;
    SystemUrlOpener(const SystemUrlOpener&) = delete;
    SystemUrlOpener& operator=(const SystemUrlOpener&) = delete;

    bool open(const std::string& address) override;

private:
    void reapFinished();

    std::string program_;
    std::vector<pid_t> running_;
};

} // namespace olv
