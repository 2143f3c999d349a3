#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace olv {

// The time of each frame of a run, reported beside the mean as the median, the 99th
// percentile and the worst frame (milliseconds): a smooth scroll needs its slow frames
// short, which a mean hides.
class FrameTimes {
public:
    template <typename Frame>
    void measure(Frame&& frame)
    {
        const auto start = std::chrono::steady_clock::now();
        frame();
        const auto end = std::chrono::steady_clock::now();
        millis_.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }

    void report(benchmark::State& state)
    {
        if (millis_.empty()) {
            return;
        }
        std::ranges::sort(millis_);
        state.counters["p50_ms"] = at(0.50);
        state.counters["p99_ms"] = at(0.99);
        state.counters["max_ms"] = millis_.back();
    }

private:
    double at(double fraction) const
    {
        const auto index = static_cast<std::size_t>(fraction * static_cast<double>(millis_.size() - 1));
        return millis_[index];
    }

    std::vector<double> millis_;
};

} // namespace olv
