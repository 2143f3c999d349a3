// The figures page and the phone image layer: opening the layer (the exact load of the
// sharp "@40" file and the first frame), entering M2_zahlen (its build once per load and
// the first frame), and one scrolling frame of M2_zahlen at scale 2 (aim: under 4 ms).
#include "bench_app.h"
#include "frame_times.h"
#include "info/M2_zahlen.h"
#include "info/info_scenes.h"

#include <benchmark/benchmark.h>

namespace olv {
namespace {

struct FiguresBench : PhoneBenchApp {
    FiguresBench() : PhoneBenchApp(Database{}, registerInfoScenes) {}

    void enter(const std::string& scene)
    {
        app.scenes().switchToScene(scene, SceneTransition::none, 0);
        host.advance(16);
    }
    M2_zahlen* figures() { return dynamic_cast<M2_zahlen*>(app.scenes().scene("M2_zahlen")); }
};

void BM_OpenImageLayer(benchmark::State& state)
{
    FiguresBench bench;
    bench.enter("M2_zahlen");
    M2_zahlen* page = bench.figures();
    if (page == nullptr || page->page()->images().empty()) {
        state.SkipWithError("the figures page did not build");
        return;
    }
    const InfoImageRecord record = page->page()->images()[0];
    InfoImageOverlay& overlay = page->imageLayer()->overlay;
    for (auto _ : state) {
        overlay.open(record);
        bench.host.advance(16);
        bench.host.platform().render();
        state.PauseTiming();
        overlay.close();
        bench.host.advance(400); // faded out, removed, its file released
        state.ResumeTiming();
    }
    state.SetLabel(overlay.state() == InfoImageOverlay::State::none ? "sharp file @40" : "layer left open");
}
BENCHMARK(BM_OpenImageLayer)->Unit(benchmark::kMillisecond);

void BM_EnterFiguresPage(benchmark::State& state)
{
    FiguresBench bench;
    bench.enter("M5_initiative");
    for (auto _ : state) {
        bench.enter("M2_zahlen");
        bench.host.platform().render();
        state.PauseTiming();
        bench.enter("M5_initiative");
        bench.app.scenes().unloadScene("M2_zahlen");
        bench.host.advance(16);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EnterFiguresPage)->Unit(benchmark::kMillisecond);

// The content moves by a few units a frame, as under a finger, and the frame is drawn.
// The first way down and up again, in which each picture and text is loaded and drawn
// for the first time, is reported apart (first_...) from the frames after it.
void BM_ScrollFiguresFrameAtScale2(benchmark::State& state)
{
    FiguresBench bench;
    bench.enter("M2_zahlen");
    M2_zahlen* page = bench.figures();
    if (page == nullptr) {
        state.SkipWithError("the figures page did not build");
        return;
    }
    ScrollView& scroller = page->page()->scrollView();
    const float top = scroller.topOffset();
    const float bottom = scroller.bottomOffset();
    float offset = top;
    float step = -7.0f;
    const auto scrollFrame = [&] {
        if (offset + step < bottom || offset + step > top) {
            step = -step;
        }
        offset += step;
        scroller.setContentOffset(offset);
        bench.host.platform().render();
    };
    bench.host.platform().render();
    FrameTimes firstPass;
    do {
        firstPass.measure(scrollFrame);
    } while (step < 0.0f || offset + step <= top);
    FrameTimes frames;
    for (auto _ : state) {
        frames.measure(scrollFrame);
    }
    firstPass.report(state, "first_");
    frames.report(state);
}
BENCHMARK(BM_ScrollFiguresFrameAtScale2)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
} // namespace olv
