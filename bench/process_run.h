/*
 * Starts another program, measures how long it runs and takes the median of a set of samples. The
 * constructor launches the child and notes the start time, and wait() collects the exit status and
 * the elapsed milliseconds. The process id ties them together: it is positive only while there is
 * a child still to be collected.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace olv::bench {

// A program of its own, started as a whole process with its output thrown away.
class ChildProcess {
public:
    // `environment` adds NAME=VALUE entries to this process's environment.
    ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment = {})
    {
        // Added entries come before the inherited ones, so a lookup that stops at the first match
        // finds the added value when a name occurs twice.
        std::vector<std::string> env(environment);
        for (char** e = environ; *e != nullptr; ++e) {
            env.emplace_back(*e);
        }
        std::vector<char*> args;
        for (const std::string& a : argv) {
            args.push_back(const_cast<char*>(a.c_str()));
        }
        args.push_back(nullptr);
        // The pointers refer into env's strings, so env must be complete before they are taken.
        std::vector<char*> envp;
        for (const std::string& e : env) {
            envp.push_back(const_cast<char*>(e.c_str()));
        }
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        started_ = std::chrono::steady_clock::now();
        // args[0] is used as a path without a PATH search, so argv must begin with the program's
        // path.
        if (posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), envp.data()) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
    }
    // Kills and reaps a child that was never waited for, so neither a running process nor a zombie
    // stays behind.
    ~ChildProcess()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Stays true until wait() collects the child; the process itself is not polled.
    bool isRunning() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }

    struct Ended {
        int status = -1;      // the exit status; -1 when it did not exit by itself
        double wallMs = 0.0; // from the start to the end
    };
    // Waits for the end.
    std::optional<Ended> wait()
    {
        if (pid_ <= 0) {
            return std::nullopt;
        }
        int raw = 0;
        const pid_t ended = waitpid(pid_, &raw, 0);
        const auto end = std::chrono::steady_clock::now();
        // Once reaped, the id may be reused by the system, so it is cleared to keep the destructor
        // from killing a stranger.
        pid_ = -1;
        if (ended <= 0) {
            return std::nullopt;
        }
        return Ended{.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1,
                     .wallMs = std::chrono::duration<double, std::milli>(end - started_).count()};
    }

private:
    pid_t pid_ = -1;
    std::chrono::steady_clock::time_point started_;
};

// Takes a copy, so the caller's order survives the sort. 4, 1, 3, 2 gives (2 + 3) / 2 = 2.5; no
// values give 0.
inline double median(std::vector<double> values)
{
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

} // namespace olv::bench
