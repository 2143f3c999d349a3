// The information section: entering the imprint, the "Mehr" menu and the chefs page
// (build and first frame), one scrolling frame of the imprint at scale 2 (aim: under
// 4 ms), and the read behind a chef tap on the shipped and on a 20,000-recipe
// database beside the bare statement (aim: within 1.2 times it).
#include "bench_set_up.h"
#include "bench_app.h"
#include "dbgen/synthetic_database.h"
#include "info/info_builder_scene.h"
#include "info/info_scenes.h"
#include "shell/database/mentor_rows.h"
#include "shell/database/migrations.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace olv {
namespace {

namespace fs = std::filesystem;

// A database file for the run, removed when the run ends.
struct InfoBenchDatabase {
    fs::path path;
    bool ok = false;

    InfoBenchDatabase(fs::path file, bool synthetic) : path(std::move(file))
    {
        std::error_code ec;
        fs::remove(path, ec);
        ok = synthetic ? generateSyntheticDatabase(path).ok
                       : fs::copy_file(fs::path(OLV_BENCH_RESOURCE_DIR) / "olvapp-database2.sqlite", path, ec);
        if (auto db = ok ? Database::open(path) : std::nullopt) {
            requireSetUp(runStartUpMigration(*db), "migrating the file");
        }
    }
    ~InfoBenchDatabase()
    {
        std::error_code ec;
        fs::remove(path, ec);
    }
};

const InfoBenchDatabase& shippedDatabase()
{
    static const InfoBenchDatabase file(fs::temp_directory_path() / "olvapp-bench-info-shipped.sqlite", false);
    return file;
}

const InfoBenchDatabase& largeDatabase()
{
    static const InfoBenchDatabase file(fs::temp_directory_path() / "olvapp-bench-info-large.sqlite", true);
    return file;
}

// The app on the headless host at scale 2 with the information scenes registered.
struct InfoBenchApp : BenchApp {
    explicit InfoBenchApp(const InfoBenchDatabase& file)
    {
        if (auto db = file.ok ? Database::open(file.path) : std::nullopt) {
            app.olvDataBase() = std::move(*db);
        }
        registerInfoScenes(app);
    }

    void enter(const std::string& scene)
    {
        app.scenes().switchToScene(scene, SceneTransition::none, 0);
        host.advance(16);
    }
};

// Each round enters the page afresh (the menu and the chefs page are unloaded first,
// since they build once per load) and draws its first frame.
void enterPage(benchmark::State& state, const std::string& scene)
{
    InfoBenchApp bench(shippedDatabase());
    if (!bench.app.olvDataBase().isOpen()) {
        state.SkipWithError("the database could not be made");
        return;
    }
    bench.enter("M5_initiative");
    for (auto _ : state) {
        bench.enter(scene);
        bench.host.platform().render();
        state.PauseTiming();
        bench.enter("M5_initiative");
        bench.app.scenes().unloadScene(scene);
        bench.host.advance(16);
        state.ResumeTiming();
    }
}

void BM_EnterImprint(benchmark::State& state)
{
    enterPage(state, "M10_impressum");
}
BENCHMARK(BM_EnterImprint)->Unit(benchmark::kMillisecond);

void BM_EnterMehrMenu(benchmark::State& state)
{
    enterPage(state, "M1_mehrstart");
}
BENCHMARK(BM_EnterMehrMenu)->Unit(benchmark::kMillisecond);

void BM_EnterChefsPage(benchmark::State& state)
{
    enterPage(state, "M9_kochpaten");
}
BENCHMARK(BM_EnterChefsPage)->Unit(benchmark::kMillisecond);

// The content moves by a few units a frame, as under a finger, and the frame is drawn.
void BM_ScrollImprintFrameAtScale2(benchmark::State& state)
{
    InfoBenchApp bench(shippedDatabase());
    bench.enter("M10_impressum");
    auto* page = dynamic_cast<InfoBuilderScene*>(bench.app.scenes().scene("M10_impressum"));
    if (page == nullptr || page->page() == nullptr) {
        state.SkipWithError("the imprint did not build");
        return;
    }
    ScrollView& scroller = page->page()->scrollView();
    const float top = scroller.topOffset();
    const float bottom = scroller.bottomOffset();
    float offset = top;
    float step = 7.0f;
    bench.host.platform().render();
    for (auto _ : state) {
        if (offset + step > bottom || offset + step < top) {
            step = -step;
        }
        offset += step;
        scroller.setContentOffset(offset);
        bench.host.platform().render();
    }
}
BENCHMARK(BM_ScrollImprintFrameAtScale2)->Unit(benchmark::kMillisecond);

// The chef with the most recipes, whose tap reads the longest list.
std::int64_t busiestChef(const Database& db)
{
    Statement s = db.prepare("SELECT mentor, COUNT(uid) AS n FROM olvapp_recipe GROUP BY mentor ORDER BY n DESC");
    return s.next() ? s.integerOr("mentor", 1) : 1;
}

void chefTapRead(benchmark::State& state, const InfoBenchDatabase& file)
{
    auto db = file.ok ? Database::open(file.path) : std::nullopt;
    if (!db) {
        state.SkipWithError("the database could not be made");
        return;
    }
    const std::int64_t chef = busiestChef(*db);
    for (auto _ : state) {
        benchmark::DoNotOptimize(mentorRecipeList(*db, chef));
    }
}

// The same statement with nothing around it: prepare, bind, step every row.
void bareChefStatement(benchmark::State& state, const InfoBenchDatabase& file)
{
    auto db = file.ok ? Database::open(file.path) : std::nullopt;
    if (!db) {
        state.SkipWithError("the database could not be made");
        return;
    }
    const std::int64_t chef = busiestChef(*db);
    for (auto _ : state) {
        Statement s = db->prepare("SELECT uid FROM olvapp_recipe WHERE mentor = ? ORDER BY title", {chef});
        std::int64_t rows = 0;
        while (s.next()) {
            ++rows;
        }
        benchmark::DoNotOptimize(rows);
    }
}

void BM_ChefTapReadShipped(benchmark::State& state)
{
    chefTapRead(state, shippedDatabase());
}
BENCHMARK(BM_ChefTapReadShipped)->Unit(benchmark::kMicrosecond);

void BM_BareChefStatementShipped(benchmark::State& state)
{
    bareChefStatement(state, shippedDatabase());
}
BENCHMARK(BM_BareChefStatementShipped)->Unit(benchmark::kMicrosecond);

void BM_ChefTapReadSynthetic20000(benchmark::State& state)
{
    chefTapRead(state, largeDatabase());
}
BENCHMARK(BM_ChefTapReadSynthetic20000)->Unit(benchmark::kMicrosecond);

void BM_BareChefStatementSynthetic20000(benchmark::State& state)
{
    bareChefStatement(state, largeDatabase());
}
BENCHMARK(BM_BareChefStatementSynthetic20000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace olv
