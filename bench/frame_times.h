#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <ctime>
#include <string>
#include <vector>

namespace olv {

// The time of each frame of a run, reported beside the mean as the median, the 99th
// percentile and the worst frame (milliseconds): a smooth scroll needs its slow frames
// short, which a mean hides. Frames are timed in the thread's own processor time, so
// that other programs on a shared machine do not show as slow frames.
class FrameTimes {
public:
    template <typename Frame>
    void measure(Frame&& frame)
    {
        const double start = threadMillis();
        frame();
        millis_.push_back(threadMillis() - start);
    }

    // The counters p50_ms, p99_ms and max_ms, their names after `prefix`.
    void report(benchmark::State& state, const std::string& prefix = "")
    {
        if (millis_.empty()) {
            return;
        }
        std::ranges::sort(millis_);
        state.counters[prefix + "p50_ms"] = at(0.50);
        state.counters[prefix + "p99_ms"] = at(0.99);
        state.counters[prefix + "max_ms"] = millis_.back();
    }

private:
    static double threadMillis()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }

    double at(double fraction) const
    {
        const auto index = static_cast<std::size_t>(fraction * static_cast<double>(millis_.size() - 1));
        return millis_[index];
    }

    std::vector<double> millis_;
};

} // namespace olv
