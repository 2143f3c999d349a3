#pragma once

#include <chrono>
#include <cstdint>

namespace olv {

// Milliseconds since the loop started. The window uses the steady clock, tests a virtual one.
class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t nowMs() const = 0;
};

class VirtualClock final : public Clock {
public:
    int64_t nowMs() const override { return now_; }
    void set(int64_t ms) { now_ = ms; }

private:
    int64_t now_ = 0;
};

class SteadyClock final : public Clock {
public:
    int64_t nowMs() const override
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_)
            .count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace olv
