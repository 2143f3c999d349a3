// Start-up and peak memory beside the floor, as whole processes side by side.
//
// The floor is a bare SDL2 + SDL_ttf program (../shared/tools/floor/sdl_floor.cpp):
// it draws one text into an offscreen software surface at phone size, writes it as
// BMP and exits. The app's first frame is taken the same way: headless (an offscreen
// software surface, no window), the frame at 0 ms of virtual time written as BMP, then
// the process ends:
//     olvapp --headless --documents DIR --screenshot FIRST.bmp --after 0
// DIR is made by one start before the measured runs, so each run is a start as every
// start after the first is: the database in place and checked, not copied.
// The runs alternate floor and app; the medians and their ratios are reported.
#include "process_run.h"

#include "platform/testing/temp_dir.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace olv {
namespace {

#ifdef OLV_BENCH_FLOOR
constexpr const char* floorProgram = OLV_BENCH_FLOOR;
#else
constexpr const char* floorProgram = "";
#endif

constexpr int runs = 9;

struct Medians {
    double ms = 0.0;
    double peakMiB = 0.0;
};

// The peak memory of a process is read from GNU time, which starts it: a process
// started straight from this one would count this one's memory as its own, since a
// spawned process inherits its parent's peak (the benchmarks before it raise that).
constexpr const char* timeProgram = "/usr/bin/time";

// One measured run of a program; false when it failed.
bool runOnce(const std::vector<std::string>& argv, const std::filesystem::path& peakFile, std::vector<double>& ms,
             std::vector<double>& mib)
{
    std::vector<std::string> timed{timeProgram, "-f", "%M", "-o", peakFile.string()};
    timed.insert(timed.end(), argv.begin(), argv.end());
    bench::ChildProcess child(timed);
    const auto ended = child.wait();
    std::ifstream peak(peakFile);
    double kib = 0.0;
    if (!ended || ended->status != 0 || !(peak >> kib)) {
        return false;
    }
    ms.push_back(ended->wallMs);
    mib.push_back(kib / 1024.0);
    return true;
}

void StartBesideTheFloor(benchmark::State& state)
{
    if (std::string(floorProgram).empty() || !std::filesystem::exists(floorProgram)) {
        state.SkipWithError("the floor program was not built: ../shared/tools/floor/sdl_floor.cpp is missing");
        return;
    }
    if (!std::filesystem::exists(timeProgram)) {
        state.SkipWithError("GNU time is missing (Debian package time)");
        return;
    }
    const std::filesystem::path resources = OLV_BENCH_RESOURCE_DIR;
    const std::string font = (resources / "fonts/Roboto-Regular.ttf").string();
    const double databaseMiB =
        static_cast<double>(std::filesystem::file_size(resources / "olvapp-database2.sqlite")) / (1024.0 * 1024.0);
    TempDir dir("olvapp-start-bench");
    const std::string documents = (dir.path() / "documents").string();
    std::filesystem::create_directories(documents);
    const std::vector<std::string> floor{floorProgram, font, (dir.path() / "floor.bmp").string()};
    const std::vector<std::string> app{OLV_BENCH_APP, "--headless", "--documents", documents, "--screenshot",
                                       (dir.path() / "first.bmp").string(), "--after", "0"};
    std::vector<std::string> appPng = app;
    appPng[5] = (dir.path() / "first.png").string();

    const std::filesystem::path peak = dir.path() / "peak.txt";
    std::vector<double> floorMs, floorMiB, appMs, appMiB, pngMs, pngMiB;
    for (auto _ : state) {
        std::vector<double> firstMs, firstMiB;
        if (!runOnce(app, peak, firstMs, firstMiB)) { // the first start copies the database
            state.SkipWithError("olvapp did not start");
            return;
        }
        for (int i = 0; i < runs; ++i) {
            if (!runOnce(floor, peak, floorMs, floorMiB) || !runOnce(app, peak, appMs, appMiB) ||
                !runOnce(appPng, peak, pngMs, pngMiB)) {
                state.SkipWithError("a run failed");
                return;
            }
        }
    }
    const Medians floorMedian{bench::median(floorMs), bench::median(floorMiB)};
    const Medians appMedian{bench::median(appMs), bench::median(appMiB)};
    const double startRatio = appMedian.ms / floorMedian.ms;
    const double memoryRatio = appMedian.peakMiB / (floorMedian.peakMiB + databaseMiB);
    state.counters["floor_ms"] = floorMedian.ms;
    state.counters["app_ms"] = appMedian.ms;
    state.counters["start_x_floor"] = startRatio;
    state.counters["floor_MiB"] = floorMedian.peakMiB;
    state.counters["database_MiB"] = databaseMiB;
    state.counters["app_MiB"] = appMedian.peakMiB;
    state.counters["memory_x_floor_db"] = memoryRatio;
    state.counters["app_png_ms"] = bench::median(pngMs);
    std::printf("start to first frame, medians of %d runs: floor %.1f ms, app %.1f ms = %.2f x the floor (goal <= 2);\n"
                "peak memory: floor %.1f MiB, database %.2f MiB, app %.1f MiB = %.2f x (floor + database) (goal <= 1.5);\n"
                "the same first frame written as PNG instead of BMP: %.1f ms\n",
                runs, floorMedian.ms, appMedian.ms, startRatio, floorMedian.peakMiB, databaseMiB, appMedian.peakMiB,
                memoryRatio, bench::median(pngMs));
}
BENCHMARK(StartBesideTheFloor)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace olv
