// The CPU an idle window takes: the app in its window (SDL's screenless "dummy" video
// driver unless SDL_VIDEODRIVER names another), left alone until the title has led on
// to the search page and nothing moves, then measured over 5 s of wall time as the CPU
// time of all its threads. It is ended by SIGTERM, which must end it as closing the
// window does (exit status 0).
#include "process_run.h"

#include "platform/testing/temp_dir.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace olv {
namespace {

// The CPU time all threads of a process have used so far, in ms; none when it is gone.
std::optional<double> cpuMsOf(pid_t pid)
{
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code failed;
    double ns = 0.0;
    bool any = false;
    for (const auto& task : std::filesystem::directory_iterator(tasks, failed)) {
        std::ifstream stat(task.path() / "schedstat");
        double onCpu = 0.0;
        if (stat >> onCpu) {
            ns += onCpu;
            any = true;
        }
    }
    if (failed || !any) {
        return std::nullopt;
    }
    return ns / 1e6;
}

void IdleWindowCpu(benchmark::State& state)
{
    constexpr auto settle = std::chrono::seconds(10); // the title fades, leads on to the search page
    constexpr auto measured = std::chrono::seconds(5);
    TempDir documents("olvapp-idle-bench");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const std::string driverEntry = std::string("SDL_VIDEODRIVER=") + (driver != nullptr ? driver : "dummy");
    double share = 0.0;
    int status = -1;
    for (auto _ : state) {
        bench::ChildProcess app({OLV_BENCH_APP, "--simulator", "--documents", documents.path().string()},
                                {driverEntry});
        if (!app.isRunning()) {
            state.SkipWithError("olvapp did not start");
            return;
        }
        std::this_thread::sleep_for(settle);
        const auto before = cpuMsOf(app.pid());
        std::this_thread::sleep_for(measured);
        const auto after = cpuMsOf(app.pid());
        if (!before || !after) {
            state.SkipWithError("olvapp ended by itself");
            return;
        }
        share = (*after - *before) / static_cast<double>(std::chrono::milliseconds(measured).count());
        kill(app.pid(), SIGTERM);
        const auto ended = app.wait();
        status = ended ? ended->status : -1;
    }
    state.counters["cpu_percent"] = share * 100.0;
    state.counters["exit_status_after_SIGTERM"] = status;
    std::printf("idle window (%s): %.2f %% of a core over 5 s (goal < 1 %%); after SIGTERM it exited with %d\n",
                driverEntry.c_str() + 16, share * 100.0, status);
}
BENCHMARK(IdleWindowCpu)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace olv
