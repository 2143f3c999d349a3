/*
 * Starts a separate program for each address it accepts and returns without waiting for it,
 * keeping the process ids in running_ to collect later.
 */
#include "platform/native/system_url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <string>

extern char** environ;

namespace olv {

SystemUrlOpener::~SystemUrlOpener() { reapFinished(); }

bool SystemUrlOpener::open(const std::string& address)
{
    reapFinished();
    if (!isOpenableAddress(address)) {
        std::fprintf(stderr, "olvapp: not opening %s\n", address.c_str());
        return false;
    }
    std::string program = program_;
    std::string argument = address;
    // argv takes writable pointers, hence the two string copies; the null ends the list.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // The error number is the return value, so it goes to strerror directly instead of errno.
    const int failed = posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv, environ);
    if (failed != 0) {
        std::fprintf(stderr, "olvapp: %s could not be started: %s\n", program_.c_str(), std::strerror(failed));
        return false;
    }
    running_.push_back(pid);
    return true;
}

void SystemUrlOpener::reapFinished()
{
    // WNOHANG gives 0 while the program still runs; its pid when finished, or -1 on error, takes
    // it off the list.
    std::erase_if(running_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

} // namespace olv
